#pragma once

#include "data/p40716/ProgramData.h"
#include "midi/p40716/process/MidiCommunicationTask.h"

namespace p40716_midi
{
// Receives the device's current program, its edit buffer (request 0x10).
class CurrentProgramReceiver : public MidiCommunicationTask
{
public:
    static constexpr int timeoutMs = 5000;

    using MidiCommunicationTask::MidiCommunicationTask;

    // On success the record holds the received data.
    midi::MidiCommunicationError receive();
    const p40716_data::ProgramData& getRecord() const { return record; }

private:
    p40716_data::ProgramData record;
};
} // namespace p40716_midi
