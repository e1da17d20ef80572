#pragma once

#include <juce_core/juce_core.h>

namespace application
{
// A key's description as menus show it: the framework writes "ctrl + shift + Z, ctrl + Y";
// desktop programs write "Ctrl+Shift+Z, Ctrl+Y". Each word starts with a capital; keys that
// are symbols (the Mac's) stay as they are.
juce::String shortcutText(const juce::String& frameworkDescription);
} // namespace application
