/*
 * Asks the device for one program by number through a single exchange and, only when that exchange
 * returns NoError, keeps the answer's payload as this receiver's record image.
 */
#include "midi/p40716/process/ProgramDataReceiver.h"

namespace p40716_midi
{
midi::MidiCommunicationError ProgramDataReceiver::receive(int number)
{
    AnalyzedInformation reply;
    const auto code =
        exchange(generator().createProgramDumpRequest(number), ExpectedReply{ProgramDump, number},
                 midi::MidiCommunicationErrorCode::ReceiveNakOnReceive, timeoutMs,
                 {StepItem::Kind::program, number}, reply);
    // On any failure the record keeps whatever it held before.
    if (code == midi::MidiCommunicationErrorCode::NoError)
        record.setImage(reply.payload);
    return code;
}
} // namespace p40716_midi
