#pragma once

#include "data/p40716/ProgramData.h"
#include "midi/p40716/process/MidiCommunicationTask.h"

namespace p40716_midi
{
// Sends a program into the device's current program (dump 0x40).
class CurrentProgramTransmitter : public MidiCommunicationTask
{
public:
    static constexpr int timeoutMs = 5000;

    using MidiCommunicationTask::MidiCommunicationTask;

    midi::MidiCommunicationError transmit(const p40716_data::ProgramData& program);
};
} // namespace p40716_midi
