#pragma once

#include "data/p40716/TuneOctData.h"
#include "midi/p40716/process/MidiCommunicationTask.h"

namespace p40716_midi
{
// Sends a user octave into the current program's octave (dump 0x45, index 0x7F).
class CurrentTuneOctTransmitter : public MidiCommunicationTask
{
public:
    static constexpr int timeoutMs = 5000;

    using MidiCommunicationTask::MidiCommunicationTask;

    midi::MidiCommunicationError transmit(const p40716_data::TuneOctData& octave);
};
} // namespace p40716_midi
