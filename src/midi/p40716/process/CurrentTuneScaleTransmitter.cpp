#include "midi/p40716/process/CurrentTuneScaleTransmitter.h"

namespace p40716_midi
{
midi::MidiCommunicationError CurrentTuneScaleTransmitter::transmit(const p40716_data::TuneScaleData& scale)
{
    AnalyzedInformation reply;
    return exchange(generator().createCurrentTuneScaleDump(scale), Ack,
                    midi::MidiCommunicationErrorCode::ReceiveNakOnWrite, timeoutMs, reply);
}
} // namespace p40716_midi
