#include "midi/p40716/process/TuneOctDataTransmitter.h"

namespace p40716_midi
{
midi::MidiCommunicationError TuneOctDataTransmitter::transmit(int index,
                                                              const p40716_data::TuneOctData& octave)
{
    AnalyzedInformation reply;
    return exchange(generator().createTuneOctDump(index, octave), Ack,
                    midi::MidiCommunicationErrorCode::ReceiveNakOnWrite, timeoutMs, reply);
}
} // namespace p40716_midi
