/*
 * Resizes the program and preset list fonts to fit the stored list row height, then tells the
 * preferences observers.
 */
#include "ui/p40716/PreferencesDataUpdater.h"

#include "app/p40716/preferences/ProgramListHeight.h"

namespace p40716_preferences
{
PreferencesDataUpdater::PreferencesDataUpdater(
    PreferencesData& preferencesToApply, ui::FontLibrary& fontsToSize,
    application::PreferencesDataChangeBroadcaster& broadcasterToTell)
    : preferences(preferencesToApply), fonts(fontsToSize), broadcaster(broadcasterToTell)
{
}

void PreferencesDataUpdater::applyListFonts()
{
    const auto fontHeight = listFontHeightFor(readProgramListHeight(preferences));

    // The ten names are the list fonts registered at startup; a list font left out here keeps its
    // old height.
    for (const auto* name :
         {"ProgramListNumber", "ProgramListName", "ProgramListCategory", "PresetListItemPresetData",
          "PresetListItemProgram", "ProgramListVoiceMode", "ProgramListSliderAssign", "ProgramListVco1Wave",
          "ProgramListVco2Wave", "ProgramListScaleSet"})
        fonts.setFontHeight(name, fontHeight);

    // Observers are told once, after every height is set.
    broadcaster.notifyChange();
}
} // namespace p40716_preferences
