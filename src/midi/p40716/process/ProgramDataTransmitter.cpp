/*
 * Writes one program into the device's memory through a single exchange with a default
 * ExpectedReply; a refusal returns ReceiveNakOnWrite.
 */
#include "midi/p40716/process/ProgramDataTransmitter.h"

namespace p40716_midi
{
midi::MidiCommunicationError ProgramDataTransmitter::transmit(int number,
                                                              const p40716_data::ProgramData& program)
{
    // Filled by exchange but dropped on return; the caller learns only the code.
    AnalyzedInformation reply;
    return exchange(generator().createProgramDump(number, program), ExpectedReply{},
                    midi::MidiCommunicationErrorCode::ReceiveNakOnWrite, timeoutMs,
                    {StepItem::Kind::program, number}, reply);
}
} // namespace p40716_midi
