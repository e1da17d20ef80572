#include "midi/p40716/process/ProgramDataReceiver.h"

namespace p40716_midi
{
midi::MidiCommunicationError ProgramDataReceiver::receive(int number)
{
    AnalyzedInformation reply;
    const auto code = exchange(generator().createProgramDumpRequest(number), ProgramDump,
                               midi::MidiCommunicationErrorCode::ReceiveNakOnReceive, timeoutMs, reply);
    if (code == midi::MidiCommunicationErrorCode::NoError)
        record.setImage(reply.payload);
    return code;
}
} // namespace p40716_midi
