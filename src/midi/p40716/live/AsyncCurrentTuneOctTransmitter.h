#pragma once

#include "data/p40716/TuneOctData.h"
#include "midi/live/AsyncRecordTransmitter.h"
#include "midi/p40716/process/MidiCommunicationProcessFactory.h"
#include "midi/p40716/process/TransmitCurrentTuneOctProcess.h"

namespace p40716_midi
{
// Sends the latest edit of the user octave being edited into the device's current program.
class AsyncCurrentTuneOctTransmitter : public midi::AsyncRecordTransmitter<p40716_data::TuneOctData>
{
public:
    explicit AsyncCurrentTuneOctTransmitter(const MidiCommunicationProcessFactory& factory)
        : AsyncRecordTransmitter("AsyncCurrentTuneOctTransmitter",
                                 [&factory](const p40716_data::TuneOctData& record)
                                 { return factory.createTransmitCurrentTuneOctProcess(record); })
    {
    }
};
} // namespace p40716_midi
