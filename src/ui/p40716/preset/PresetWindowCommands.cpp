/*
 * Commands that act on the preset window through its manager: showing it, or reapplying its stored
 * placement.
 */
#include "ui/p40716/preset/PresetWindowCommands.h"

#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "ui/p40716/preset/PresetWindowManager.h"

namespace p40716_ui
{
void showPresetWindowCommand()
{
    auto& manager = *PresetWindowManager::getInstance();
    if (auto* window = manager.getPresetWindow())
    {
        window->toFront(true);
        return;
    }
    manager.openPresetWindow();
}

void restorePresetWindowPlacement()
{
    // A missing preference counts as hidden, so nothing is restored.
    if (!p40716_preferences::PreferencesData::getInstance()->getBool(
            p40716_preferences::keys::showPresetWindow, false))
        return;
    // Nothing happens when the preference says shown but no window exists.
    if (auto* window = PresetWindowManager::getInstance()->getPresetWindow())
        window->restorePlacement();
}
} // namespace p40716_ui
