#pragma once

#include "data/p40716/TuneScaleData.h"
#include "midi/p40716/process/MidiCommunicationTask.h"

namespace p40716_midi
{
// Sends a user scale into the current program's scale (dump 0x44, index 0x7F).
class CurrentTuneScaleTransmitter : public MidiCommunicationTask
{
public:
    static constexpr int timeoutMs = 5000;

    using MidiCommunicationTask::MidiCommunicationTask;

    midi::MidiCommunicationError transmit(const p40716_data::TuneScaleData& scale);
};
} // namespace p40716_midi
