#include "midi/p40716/process/ProgramDataTransmitter.h"

namespace p40716_midi
{
midi::MidiCommunicationError ProgramDataTransmitter::transmit(int number,
                                                              const p40716_data::ProgramData& program)
{
    AnalyzedInformation reply;
    return exchange(generator().createProgramDump(number, program), Ack,
                    midi::MidiCommunicationErrorCode::ReceiveNakOnWrite, timeoutMs, reply);
}
} // namespace p40716_midi
