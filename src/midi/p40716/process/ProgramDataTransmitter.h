#pragma once

#include "data/p40716/ProgramData.h"
#include "midi/p40716/process/MidiCommunicationTask.h"

namespace p40716_midi
{
// Writes one program into the device's memory (program dump 0x4C).
class ProgramDataTransmitter : public MidiCommunicationTask
{
public:
    static constexpr int timeoutMs = 3000;

    using MidiCommunicationTask::MidiCommunicationTask;

    midi::MidiCommunicationError transmit(int number, const p40716_data::ProgramData& program);
};
} // namespace p40716_midi
