#pragma once

#include "app/p40716/startup/StartupActions.h"
#include "midi/discovery/MidiDeviceManagerListener.h"

#include <juce_events/juce_events.h>

namespace midi
{
class MidiDeviceManager;
}

namespace p40716_application
{
// The start steps that wait for the device search: once it has ended, the whole library is
// received automatically unless a file was opened from the command line or the user turned
// the automatic receive off. Runs once; later searches change nothing.
class ApplicationStartupProcess : public midi::MidiDeviceManagerListener, public juce::AsyncUpdater
{
public:
    // Registers with the device manager (the singleton is created here when it does not
    // exist yet, which is what makes the platform's MIDI client exist before initialise).
    explicit ApplicationStartupProcess(midi::MidiDeviceManager& deviceManager);
    ApplicationStartupProcess();
    ~ApplicationStartupProcess() override;

    // Set before start() runs.
    void setActions(StartupActions* actionsToUse) { actions = actionsToUse; }

    // The start step, at the end of initialise.
    void start();
    void setFileOpenedAtStartup() { fileOpenedAtStartup = true; }

    void scanFinished() override;
    // The deferred step, on the message thread.
    void handleAsyncUpdate() override;

    bool isFileOpenedAtStartup() const { return fileOpenedAtStartup; }
    bool isDeviceScanFinished() const { return deviceScanFinished; }
    bool isFinished() const { return finished; }

private:
    midi::MidiDeviceManager& deviceManager;
    StartupActions* actions = nullptr;
    bool fileOpenedAtStartup = false;
    bool deviceScanFinished = false;
    bool finished = false;

    JUCE_DECLARE_NON_COPYABLE(ApplicationStartupProcess)
};
} // namespace p40716_application
