#pragma once

#include "data/p40716/TuneScaleData.h"
#include "midi/p40716/process/MidiCommunicationTask.h"

namespace p40716_midi
{
// Writes one user scale into the device's memory (dump 0x44).
class TuneScaleDataTransmitter : public MidiCommunicationTask
{
public:
    static constexpr int timeoutMs = 3000;

    using MidiCommunicationTask::MidiCommunicationTask;

    midi::MidiCommunicationError transmit(int index, const p40716_data::TuneScaleData& scale);
};
} // namespace p40716_midi
