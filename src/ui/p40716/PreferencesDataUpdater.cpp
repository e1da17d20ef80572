#include "ui/p40716/PreferencesDataUpdater.h"

#include "app/p40716/preferences/PreferenceDefaults.h"
#include "app/p40716/preferences/PreferenceKeys.h"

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
    // A missing, unreadable or non-positive height would make the lists' text vanish: use the
    // registered default instead.
    auto rowHeight = preferences.getInt(keys::programListHeight, defaultProgramListHeight);
    if (rowHeight <= 0)
        rowHeight = defaultProgramListHeight;
    const auto fontHeight = static_cast<float>(static_cast<int>(rowHeight * 0.6));

    for (const auto* name :
         {"ProgramListNumber", "ProgramListName", "ProgramListCategory", "PresetListItemPresetData",
          "PresetListItemProgram", "ProgramListVoiceMode", "ProgramListSliderAssign", "ProgramListVco1Wave",
          "ProgramListVco2Wave", "ProgramListScaleSet"})
        fonts.setFontHeight(name, fontHeight);

    broadcaster.notifyChange();
}
} // namespace p40716_preferences
