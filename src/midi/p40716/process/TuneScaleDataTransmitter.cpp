/*
 * Writes one user scale into the device's memory through a single exchange with a default
 * ExpectedReply.
 */
#include "midi/p40716/process/TuneScaleDataTransmitter.h"

namespace p40716_midi
{
midi::MidiCommunicationError TuneScaleDataTransmitter::transmit(int index,
                                                                const p40716_data::TuneScaleData& scale)
{
    // Dropped on return; only the code, ReceiveNakOnWrite on a refusal, reaches the caller.
    AnalyzedInformation reply;
    return exchange(generator().createTuneScaleDump(index, scale), ExpectedReply{},
                    midi::MidiCommunicationErrorCode::ReceiveNakOnWrite, timeoutMs,
                    {StepItem::Kind::userScale, index}, reply);
}
} // namespace p40716_midi
