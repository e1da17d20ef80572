#pragma once

#include <juce_core/juce_core.h>

namespace file
{
// A file name made from text that comes from outside (a preset's DataID, say), readable and
// safe to use inside a folder: no path separators or characters that some file systems
// refuse, no control characters, never "." or "..", never hidden, at most maxLength characters.
// Text that leaves nothing usable gives fallback.
juce::String safeFileName(const juce::String& text, const juce::String& fallback);

// Whether a name read back from a file of ours names a file right inside a folder.
bool isPlainFileName(const juce::String& name);

constexpr int maxSafeFileNameLength = 64;
} // namespace file
