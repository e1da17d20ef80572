#pragma once

#include "data/p40716/ProgramData.h"
#include "midi/live/AsyncRecordTransmitter.h"
#include "midi/p40716/process/MidiCommunicationProcessFactory.h"
#include "midi/p40716/process/TransmitCurrentProgramProcess.h"

namespace p40716_midi
{
// Sends the latest edit of the program being edited into the device's current program.
class AsyncCurrentProgramTransmitter : public midi::AsyncRecordTransmitter<p40716_data::ProgramData>
{
public:
    explicit AsyncCurrentProgramTransmitter(const MidiCommunicationProcessFactory& factory)
        : AsyncRecordTransmitter("AsyncCurrentProgramTransmitter",
                                 [&factory](const p40716_data::ProgramData& record)
                                 { return factory.createTransmitCurrentProgramProcess(record); })
    {
    }
};
} // namespace p40716_midi
