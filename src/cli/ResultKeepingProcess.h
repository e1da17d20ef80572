#pragma once

#include "midi/engine/MidiCommunicationProcess.h"

#include <atomic>

namespace cli
{
// Runs another process in its place and keeps its result code: the headless runner only
// tells success from failure, and the tool reports the code itself.
class ResultKeepingProcess : public midi::MidiCommunicationProcess
{
public:
    explicit ResultKeepingProcess(midi::MidiCommunicationProcess& processToRun) : process(processToRun) {}

    midi::MidiCommunicationError execute() override;
    bool isSucceeded(int code) override { return process.isSucceeded(code); }
    juce::String getTitle() override { return process.getTitle(); }
    bool canCancel() override { return process.canCancel(); }

    // False when the process never started (the ports did not open).
    bool hasRun() const { return ran.load(); }
    midi::MidiCommunicationError getResult() const { return result.load(); }

private:
    midi::MidiCommunicationProcess& process;
    std::atomic<bool> ran{false};
    std::atomic<midi::MidiCommunicationError> result{midi::MidiCommunicationErrorCode::NoError};
};
} // namespace cli
