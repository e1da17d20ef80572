/*
 * Requests the device's edit buffer and copies the reply's payload into the record only when the
 * exchange ends with NoError; on any other code the record keeps what it held.
 */
#include "midi/p40716/process/CurrentProgramReceiver.h"

namespace p40716_midi
{
midi::MidiCommunicationError CurrentProgramReceiver::receive()
{
    AnalyzedInformation reply;
    const auto code =
        exchange(generator().createCurrentProgramDumpRequest(), ExpectedReply{CurrentProgramDump},
                 midi::MidiCommunicationErrorCode::ReceiveNakOnReceive, timeoutMs,
                 {StepItem::Kind::currentProgram}, reply);
    if (code == midi::MidiCommunicationErrorCode::NoError)
        record.setImage(reply.payload);
    return code;
}
} // namespace p40716_midi
