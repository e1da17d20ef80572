#pragma once

#include "data/p40716/TuneOctData.h"
#include "midi/p40716/process/MidiCommunicationTask.h"

namespace p40716_midi
{
// Writes one user octave into the device's memory (dump 0x45).
class TuneOctDataTransmitter : public MidiCommunicationTask
{
public:
    static constexpr int timeoutMs = 3000;

    using MidiCommunicationTask::MidiCommunicationTask;

    midi::MidiCommunicationError transmit(int index, const p40716_data::TuneOctData& octave);
};
} // namespace p40716_midi
