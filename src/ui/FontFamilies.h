#pragma once

#include <juce_graphics/juce_graphics.h>

namespace ui::fontfamilies
{
// The one place where the platform decides which installed families draw the program's text.
// On Linux and Windows the framework draws every text in exactly the family it is given,
// without falling back to another for characters that family lacks (Windows' standard family
// of the framework, Verdana, has no Japanese), so the families are chosen here from what is
// installed: on Linux from what fontconfig reports, on Windows from the Japanese families
// Windows ships. On macOS the platform's own font fallback does that work and nothing is
// substituted.

// Of the families the framework can load (juce::Font::findAllTypefaceNames(), slow to list),
// those that cover Japanese, best first (proportional Gothic families before the rest). Empty
// when none is installed, and on platforms that fall back by themselves.
juce::StringArray japanese(const juce::StringArray& loadable);

// Of the Japanese user-interface families of Windows, those installed, best first (names as
// the installed list spells them). Exposed for japanese() and its tests.
juce::StringArray windowsJapanese(const juce::StringArray& installed);

// The family drawn where the program names "Arial": Arial itself when installed, else on Linux
// its metric-compatible Liberation Sans, else DejaVu Sans, else the framework's default.
juce::String arial();

// The families tried for "Arial", in order (arial() draws the first installed one).
juce::StringArray arialCandidates();

// The first of the candidates the framework can load, compared ignoring case; empty for none.
// Exposed for the choice above and its tests.
juce::String firstInstalled(const juce::StringArray& candidates, const juce::StringArray& installed);
} // namespace ui::fontfamilies
