/*
 * Asks the device for one user octave by index through a single exchange and keeps the dump's
 * payload as the record's notes.
 */
#include "midi/p40716/process/TuneOctDataReceiver.h"

namespace p40716_midi
{
midi::MidiCommunicationError TuneOctDataReceiver::receive(int index)
{
    AnalyzedInformation reply;
    const auto code = exchange(generator().createTuneOctDumpRequest(index), ExpectedReply{TuneOctDump, index},
                               midi::MidiCommunicationErrorCode::ReceiveNakOnReceive, timeoutMs,
                               {StepItem::Kind::userOctave, index}, reply);
    // Notes are set only on NoError, so a failure leaves the record as it was.
    if (code == midi::MidiCommunicationErrorCode::NoError)
        record.setNotes(reply.payload);
    return code;
}
} // namespace p40716_midi
