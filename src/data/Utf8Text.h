#pragma once

#include <juce_core/juce_core.h>

namespace data
{
// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(const void* data, size_t numBytes);

// Decodes UTF-8 text from outside; malformed text is taken byte by byte as Latin-1 so
// that nothing is lost and nothing reads past the bytes given.
juce::String utf8ToString(const void* data, size_t numBytes);
} // namespace data
