#pragma once

#include "midi/engine/MidiCommunicationRunner.h"

#include <functional>

namespace midi
{
class MidiDeviceManager;

// Runs every dialog exchange of the communication manager in the modal communication dialog.
class CommunicationDialogRunner : public MidiCommunicationRunner
{
public:
    // afterPortFailure: what the windows do when the ports could not be opened;
    // openPreferences: what the dialog's Preferences button leads to once the dialog has closed.
    explicit CommunicationDialogRunner(MidiDeviceManager& deviceManager,
                                       std::function<void()> afterPortFailure = {},
                                       std::function<void()> openPreferences = {});

    int runModal(const juce::String& title, MidiCommunicationProcess& process,
                 bool keepOpenOnSuccess) override;

private:
    MidiDeviceManager& deviceManager;
    std::function<void()> afterPortFailure;
    std::function<void()> openPreferences;
};
} // namespace midi
