/*
 * Sends a current octave dump and awaits a plain acknowledgement: ExpectedReply{} carries no
 * number. The reply's contents go unused; only the exchange's code is returned.
 */
#include "midi/p40716/process/CurrentTuneOctTransmitter.h"

namespace p40716_midi
{
midi::MidiCommunicationError CurrentTuneOctTransmitter::transmit(const p40716_data::TuneOctData& octave)
{
    AnalyzedInformation reply;
    return exchange(generator().createCurrentTuneOctDump(octave), ExpectedReply{},
                    midi::MidiCommunicationErrorCode::ReceiveNakOnWrite, timeoutMs,
                    {StepItem::Kind::currentOctave}, reply);
}
} // namespace p40716_midi
