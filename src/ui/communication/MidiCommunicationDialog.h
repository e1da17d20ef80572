#pragma once

#include "midi/engine/MidiCommunicationProcessObserver.h"
#include "midi/engine/MidiCommunicationThreadListener.h"
#include "ui/communication/ProgressBarComponent.h"
#include "ui/lookandfeel/ApplicationLookAndFeel.h"

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace midi
{
class MidiCommunicationProcess;
class MidiCommunicationThread;
class MidiDeviceManager;

// The modal window in which a user-started exchange runs: it opens the ports once it shows,
// runs the process on a communication thread, follows its status, detail and progress,
// offers Cancel when the process allows it, and ends either by closing itself (success) or
// with an OK button under the texts of what went wrong. When the quarvel cannot be reached at
// all it says where to look (the ports in Preferences, the cable, the synth's MIDI filter) and
// offers Preferences.
class MidiCommunicationDialog : public juce::Component,
                                public juce::Button::Listener,
                                public MidiCommunicationProcessObserver,
                                public MidiCommunicationThreadListener,
                                public juce::AsyncUpdater
{
public:
    static constexpr int width = 460;
    static constexpr int heightWithoutDetail = 150;
    static constexpr int heightWithDetail = 193;

    // Shows the dialog with the process until it ends; 0 when the process succeeded, 1
    // otherwise (also when the ports could not be opened). Called on the message thread.
    // afterPortFailure runs when the ports could not be opened (the windows take their
    // stored placement again); openPreferences once the dialog closed by its Preferences button.
    static int runModal(const juce::String& title, MidiCommunicationProcess& process, bool keepOpenOnSuccess,
                        MidiDeviceManager& deviceManager, std::function<void()> afterPortFailure = {},
                        std::function<void()> openPreferences = {});

    // What the dialog's modal loop ends with when Preferences was chosen.
    static constexpr int preferencesChosen = 2;

    MidiCommunicationDialog(MidiCommunicationProcess& process, bool keepOpenOnSuccess,
                            MidiDeviceManager& deviceManager);
    ~MidiCommunicationDialog() override;

    void setAfterPortFailure(std::function<void()> callback) { afterPortFailure = std::move(callback); }

    bool hasSucceeded() const { return succeeded; }
    bool hasStarted() const { return started; }
    juce::TextButton& getPreferencesButton() { return preferencesButton; }
    const juce::TextEditor& getDetailText() const { return detailText; }
    const juce::Label& getStatusLabel() const { return statusLabel; }

    void resized() override;
    void visibilityChanged() override;
    void buttonClicked(juce::Button* button) override;
    void processUpdated() override;
    void communicationFinished() override;
    // The ports could not be opened.
    void handleAsyncUpdate() override;

private:
    int neededHeight() const;
    void fitHeight();
    void showOkButton();
    void endModalLoop(int result);

    juce::SharedResourcePointer<ui::ApplicationLookAndFeel> look;
    juce::Label statusLabel{"StatusMessage"};
    juce::TextEditor detailText{"DetailMessage"};
    ui::ProgressBarComponent progressBar{"ProgressBar"};
    juce::TextButton okButton{"Button"};
    juce::TextButton cancelButton{"CancelButton"};
    juce::TextButton preferencesButton{"PreferencesButton"};

    MidiCommunicationProcess& process;
    MidiDeviceManager& deviceManager;
    std::unique_ptr<MidiCommunicationThread> thread;
    std::function<void()> afterPortFailure;
    const bool keepOpenOnSuccess;
    bool succeeded = false;
    bool started = false;

    JUCE_DECLARE_NON_COPYABLE(MidiCommunicationDialog)
};
} // namespace midi
