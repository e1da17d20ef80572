#include "midi/p40716/process/CurrentProgramTransmitter.h"

namespace p40716_midi
{
midi::MidiCommunicationError CurrentProgramTransmitter::transmit(const p40716_data::ProgramData& program)
{
    AnalyzedInformation reply;
    return exchange(generator().createCurrentProgramDump(program), Ack,
                    midi::MidiCommunicationErrorCode::ReceiveNakOnWrite, timeoutMs, reply);
}
} // namespace p40716_midi
