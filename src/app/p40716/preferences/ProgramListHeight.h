#pragma once

namespace p40716_preferences
{
class PreferencesData;

// The sane row heights: the preferences dialog offers 20 to 40.
inline constexpr int minimumProgramListHeight = 10;
inline constexpr int maximumProgramListHeight = 200;

// The row height in pixels of the program list and of the preset list ("ProgramListHeight"),
// read the same way wherever it is used. A missing or unreadable value, or one outside the sane
// heights, gives the default: rows 0 pixels high would leave the lists empty and their text
// invisible, and a huge one overflows the list's total height and asks for fonts millions of
// pixels high.
int readProgramListHeight(const PreferencesData& preferences);

// The height of the lists' fonts for a row height: 0.6 of it, cut to whole pixels.
float listFontHeightFor(int rowHeight);
} // namespace p40716_preferences
