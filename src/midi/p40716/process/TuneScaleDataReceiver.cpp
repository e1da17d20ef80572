/*
 * Asks the device for one user scale by index through a single exchange and keeps the dump's
 * payload as the record's notes.
 */
#include "midi/p40716/process/TuneScaleDataReceiver.h"

namespace p40716_midi
{
midi::MidiCommunicationError TuneScaleDataReceiver::receive(int index)
{
    AnalyzedInformation reply;
    const auto code =
        exchange(generator().createTuneScaleDumpRequest(index), ExpectedReply{TuneScaleDump, index},
                 midi::MidiCommunicationErrorCode::ReceiveNakOnReceive, timeoutMs,
                 {StepItem::Kind::userScale, index}, reply);
    // Notes are set only on NoError, so a failure leaves the record as it was.
    if (code == midi::MidiCommunicationErrorCode::NoError)
        record.setNotes(reply.payload);
    return code;
}
} // namespace p40716_midi
