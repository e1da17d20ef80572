/*
 * Reads the list row height from the settings and keeps it within bounds, and derives the lists'
 * font height from a row height.
 */
#include "app/p40716/preferences/ProgramListHeight.h"

#include "app/p40716/preferences/PreferenceDefaults.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"

namespace p40716_preferences
{
int readProgramListHeight(const PreferencesData& preferences)
{
    const auto height = preferences.getInt(keys::programListHeight, defaultProgramListHeight);
    // Both bounds are inclusive: 10 and 200 are kept, while 9, 201, or a non-numeric value read as
    // 0 give the default 25.
    return height >= minimumProgramListHeight && height <= maximumProgramListHeight
               ? height
               : defaultProgramListHeight;
}

float listFontHeightFor(int rowHeight)
{
    // The cast truncates: a 25-pixel row gives 15.0, and a 27-pixel row gives 16.2, cut to 16.0.
    return static_cast<float>(static_cast<int>(rowHeight * 0.6));
}
} // namespace p40716_preferences
