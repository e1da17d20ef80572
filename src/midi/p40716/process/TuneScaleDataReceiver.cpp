#include "midi/p40716/process/TuneScaleDataReceiver.h"

namespace p40716_midi
{
midi::MidiCommunicationError TuneScaleDataReceiver::receive(int index)
{
    AnalyzedInformation reply;
    const auto code = exchange(generator().createTuneScaleDumpRequest(index), TuneScaleDump,
                               midi::MidiCommunicationErrorCode::ReceiveNakOnReceive, timeoutMs, reply);
    if (code == midi::MidiCommunicationErrorCode::NoError)
        record.setNotes(reply.payload);
    return code;
}
} // namespace p40716_midi
