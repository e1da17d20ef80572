/*
 * Writes one user octave into the device's memory through a single exchange with a default
 * ExpectedReply.
 */
#include "midi/p40716/process/TuneOctDataTransmitter.h"

namespace p40716_midi
{
midi::MidiCommunicationError TuneOctDataTransmitter::transmit(int index,
                                                              const p40716_data::TuneOctData& octave)
{
    // Dropped on return; only the code, ReceiveNakOnWrite on a refusal, reaches the caller.
    AnalyzedInformation reply;
    return exchange(generator().createTuneOctDump(index, octave), ExpectedReply{},
                    midi::MidiCommunicationErrorCode::ReceiveNakOnWrite, timeoutMs,
                    {StepItem::Kind::userOctave, index}, reply);
}
} // namespace p40716_midi
