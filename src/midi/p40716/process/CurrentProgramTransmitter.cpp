/*
 * Sends a current program dump and awaits a plain acknowledgement: ExpectedReply{} carries no
 * number. The reply's contents go unused; only the exchange's code is returned.
 */
#include "midi/p40716/process/CurrentProgramTransmitter.h"

namespace p40716_midi
{
midi::MidiCommunicationError CurrentProgramTransmitter::transmit(const p40716_data::ProgramData& program)
{
    AnalyzedInformation reply;
    return exchange(generator().createCurrentProgramDump(program), ExpectedReply{},
                    midi::MidiCommunicationErrorCode::ReceiveNakOnWrite, timeoutMs,
                    {StepItem::Kind::currentProgram}, reply);
}
} // namespace p40716_midi
