/*
 * Runs the deferred start steps. start() may show the preset window, then either begins a device
 * scan or schedules the async step directly; the scan's end also schedules it. The async step
 * starts the automatic library receive at most once, guarded by finished.
 */
#include "app/p40716/startup/ApplicationStartupProcess.h"

#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "app/p40716/startup/StartupCompleted.h"
#include "midi/discovery/MidiDeviceManager.h"

namespace p40716_application
{
ApplicationStartupProcess::ApplicationStartupProcess(midi::MidiDeviceManager& manager)
    : deviceManager(manager)
{
    deviceManager.addListener(this);
}

ApplicationStartupProcess::ApplicationStartupProcess()
    : ApplicationStartupProcess(*midi::MidiDeviceManager::getInstance())
{
}

ApplicationStartupProcess::~ApplicationStartupProcess()
{
    // Cancelled before unregistering, so no async step that is still pending can run on this
    // destroyed object.
    cancelPendingUpdate();
    deviceManager.removeListener(this);
}

void ApplicationStartupProcess::start()
{
    if (finished)
        return;

    const auto& preferences = *p40716_preferences::PreferencesData::getInstance();
    if (preferences.getBool(p40716_preferences::keys::showPresetWindow, false) && actions != nullptr)
        actions->showPresetWindow();

    if (preferences.getBool(p40716_preferences::keys::midiPortAutoScan, true))
        deviceManager.startDeviceScan(); // a search already running goes on; its end calls back
    else
        triggerAsyncUpdate();
}

void ApplicationStartupProcess::scanFinished()
{
    deviceScanFinished = true;
    // Deferred so that the receive runs from the async callback on the message thread rather than
    // inside the listener callback; repeated triggers coalesce into one call.
    triggerAsyncUpdate();
}

void ApplicationStartupProcess::handleAsyncUpdate()
{
    if (finished)
        return;

    const auto& preferences = *p40716_preferences::PreferencesData::getInstance();
    if (!fileOpenedAtStartup && preferences.getBool(p40716_preferences::keys::autoReceive, true) &&
        actions != nullptr)
        actions->receiveLibrary();

    // Set even when nothing was received, so later scans that call back change nothing.
    finished = true;
    startupCompleted = true;
}
} // namespace p40716_application
