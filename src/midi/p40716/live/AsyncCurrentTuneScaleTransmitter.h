#pragma once

#include "data/p40716/TuneScaleData.h"
#include "midi/live/AsyncRecordTransmitter.h"
#include "midi/p40716/process/MidiCommunicationProcessFactory.h"
#include "midi/p40716/process/TransmitCurrentTuneScaleProcess.h"

namespace p40716_midi
{
// Sends the latest edit of the user scale being edited into the device's current program.
class AsyncCurrentTuneScaleTransmitter : public midi::AsyncRecordTransmitter<p40716_data::TuneScaleData>
{
public:
    explicit AsyncCurrentTuneScaleTransmitter(const MidiCommunicationProcessFactory& factory)
        : AsyncRecordTransmitter("AsyncCurrentTuneScaleTransmitter",
                                 [&factory](const p40716_data::TuneScaleData& record)
                                 { return factory.createTransmitCurrentTuneScaleProcess(record); })
    {
    }
};
} // namespace p40716_midi
