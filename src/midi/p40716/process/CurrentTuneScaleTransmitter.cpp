/*
 * Sends a current scale dump and awaits a plain acknowledgement: ExpectedReply{} carries no
 * number. The reply's contents go unused; only the exchange's code is returned.
 */
#include "midi/p40716/process/CurrentTuneScaleTransmitter.h"

namespace p40716_midi
{
midi::MidiCommunicationError CurrentTuneScaleTransmitter::transmit(const p40716_data::TuneScaleData& scale)
{
    AnalyzedInformation reply;
    return exchange(generator().createCurrentTuneScaleDump(scale), ExpectedReply{},
                    midi::MidiCommunicationErrorCode::ReceiveNakOnWrite, timeoutMs,
                    {StepItem::Kind::currentScale}, reply);
}
} // namespace p40716_midi
