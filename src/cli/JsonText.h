#pragma once

#include <juce_core/juce_core.h>

namespace cli
{
// A text as a JSON string literal: quoted, with quotes, backslashes and control characters
// escaped; other characters stay as they are (the output is UTF-8). The framework's own
// writer is not used because it writes escapes that JSON does not have.
juce::String jsonString(const juce::String& text);

// Bytes as lowercase hexadecimal digits without separators.
juce::String hexDigits(const void* bytes, size_t size);
} // namespace cli
