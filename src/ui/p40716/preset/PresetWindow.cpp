/*
 * Builds the preset window as a side window with its own four placement preference keys and a
 * preset list as content. It routes the close button to the manager, which deletes the window
 * later.
 */
#include "ui/p40716/preset/PresetWindow.h"

#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/text/LocalizedText.h"
#include "ui/p40716/preset/PresetListComponent.h"
#include "ui/p40716/preset/PresetWindowManager.h"

namespace keys = p40716_preferences::keys;

namespace p40716_ui
{
PresetWindow::PresetWindow(p40716_preferences::PreferencesData& settings)
    : SideWindow(localizedText("PresetWindowTitle"), backgroundColour,
                 {keys::presetWindowPositionX, keys::presetWindowPositionY, keys::presetWindowWidth,
                  keys::presetWindowHeight},
                 settings, new PresetListComponent(settings))
{
}

PresetListComponent& PresetWindow::getPresetList()
{
    // The cast holds because the constructor hands the base a PresetListComponent as its content.
    return *static_cast<PresetListComponent*>(getContentComponent());
}

void PresetWindow::closeButtonPressed()
{
    // Only asks the manager. Deleting here would destroy the window inside its own callback.
    PresetWindowManager::getInstance()->closePresetWindow();
}
} // namespace p40716_ui
