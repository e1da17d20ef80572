/*
 * Keeps the device manager and both callbacks from construction and hands them, with each
 * exchange's title, process and keep-open flag, to MidiCommunicationDialog::runModal.
 */
#include "ui/communication/CommunicationDialogRunner.h"

#include "ui/communication/MidiCommunicationDialog.h"

namespace midi
{
CommunicationDialogRunner::CommunicationDialogRunner(MidiDeviceManager& manager,
                                                     std::function<void()> callback,
                                                     std::function<void()> preferences)
    : deviceManager(manager), afterPortFailure(std::move(callback)), openPreferences(std::move(preferences))
{
}

int CommunicationDialogRunner::runModal(const juce::String& title, MidiCommunicationProcess& process,
                                        bool keepOpenOnSuccess)
{
    // The callbacks are passed as by-value parameters from members, so each run gets its own copy
    // and the runner can run later exchanges with them unchanged.
    return MidiCommunicationDialog::runModal(title, process, keepOpenOnSuccess, deviceManager,
                                             afterPortFailure, openPreferences);
}
} // namespace midi
