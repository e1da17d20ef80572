/*
 * Keeps the single preset window and the "ShowPresetWindow" preference in step. Opening creates
 * the window at once and records true. Closing only schedules an async update, whose handler
 * deletes the window and records false.
 */
#include "ui/p40716/preset/PresetWindowManager.h"

#include "app/p40716/CurrentProgramData.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "app/preferences/PreferencesDataChangeBroadcaster.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "data/p40716/DataCenter.h"
#include "ui/FontLibrary.h"

namespace p40716_ui
{
namespace
{
p40716_preferences::PreferencesData& preferences()
{
    return *p40716_preferences::PreferencesData::getInstance();
}
} // namespace

PresetWindowDependencies::PresetWindowDependencies()
{
    // Each call is made only to create the singleton now, before the manager is registered for
    // deletion at shutdown.
    juce::Desktop::getInstance();
    p40716_preferences::PreferencesData::getInstance();
    p40716_data::DataCenter::getInstance();
    p40716_data::CurrentProgramData::getInstance();
    ui::FontLibrary::getInstance();
    data::PresetDataChangeBroadcaster::getInstance();
    application::PreferencesDataChangeBroadcaster::getInstance();
}

PresetWindowManager::~PresetWindowManager()
{
    // A close that is still pending must not run on a manager being destroyed. Resetting here
    // leaves the preference as it was.
    cancelPendingUpdate();
    presetWindow.reset();
}

void PresetWindowManager::openPresetWindow()
{
    if (presetWindow != nullptr)
        return;
    presetWindow = std::make_unique<PresetWindow>(preferences());
    // The preference is written only when a window is really created, because the early return
    // skips repeat opens.
    preferences().setBool(p40716_preferences::keys::showPresetWindow, true);
}

void PresetWindowManager::closePresetWindow()
{
    triggerAsyncUpdate();
}

void PresetWindowManager::handleAsyncUpdate()
{
    // Several close requests merge into one update, and a window already gone is left alone.
    if (presetWindow == nullptr)
        return;
    presetWindow.reset();
    preferences().setBool(p40716_preferences::keys::showPresetWindow, false);
}
} // namespace p40716_ui
