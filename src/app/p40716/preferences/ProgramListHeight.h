#pragma once

namespace p40716_preferences
{
class PreferencesData;

// The row height in pixels of the program list and of the preset list ("ProgramListHeight"),
// read the same way wherever it is used. A missing, unreadable or non-positive value gives
// the default: rows 0 pixels high would leave the lists empty and their text invisible.
int readProgramListHeight(const PreferencesData& preferences);

// The height of the lists' fonts for a row height: 0.6 of it, cut to whole pixels.
float listFontHeightFor(int rowHeight);
} // namespace p40716_preferences
