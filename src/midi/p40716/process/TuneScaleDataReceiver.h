#pragma once

#include "data/p40716/TuneScaleData.h"
#include "midi/p40716/process/MidiCommunicationTask.h"

namespace p40716_midi
{
// Receives one user scale (request 0x14); a dump carrying any index is taken.
class TuneScaleDataReceiver : public MidiCommunicationTask
{
public:
    static constexpr int timeoutMs = 5000;

    using MidiCommunicationTask::MidiCommunicationTask;

    // On success the record holds the received data.
    midi::MidiCommunicationError receive(int index);
    const p40716_data::TuneScaleData& getRecord() const { return record; }

private:
    p40716_data::TuneScaleData record;
};
} // namespace p40716_midi
