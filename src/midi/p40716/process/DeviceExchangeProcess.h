#pragma once

#include "midi/engine/MidiCommunicationProcess.h"
#include "midi/p40716/process/StepRetryObserver.h"

namespace midi
{
class MidiDeviceManager;
}

namespace p40716_midi
{
// What every exchange with the quarvel shares: the device inquiry first, its channel for
// every later step, the status text at the start and the texts of the code at a failure.
// A process without a status key publishes no texts at all. Its steps report to it when
// they go again: it counts them and shows each one in its message until the step ends.
class DeviceExchangeProcess : public midi::MidiCommunicationProcess, public StepRetryObserver
{
public:
    midi::MidiCommunicationError execute() final;
    bool isSucceeded(int code) override { return code == midi::MidiCommunicationErrorCode::NoError; }
    juce::String getTitle() override;
    bool canCancel() override { return cancellable; }

    void stepRetrying(const StepItem& item, RetryReason reason, int retry, int retries) override;
    void retriedStepEnded() override;

protected:
    DeviceExchangeProcess(midi::MidiDeviceManager& deviceManagerToUse, const char* titleKey,
                          const char* statusKey, bool cancellable);

    // The steps after a successful inquiry, on the channel the device answered on.
    virtual midi::MidiCommunicationError executeSteps(int channel) = 0;

    bool publishesTexts() const { return statusKey != nullptr; }

    // Text added to the detail of the failure the steps return, such as what differed.
    void setFailureNote(const juce::String& note) { failureNote = note; }

    midi::MidiDeviceManager& deviceManager;

private:
    midi::MidiCommunicationError executeExchange();

    const char* const titleKey;
    const char* const statusKey;
    const bool cancellable;
    juce::String failureNote;
    // The message a retry notice replaced; shown again when the step ends.
    juce::String messageBeforeRetry;
    bool showingRetry = false;
};
} // namespace p40716_midi
