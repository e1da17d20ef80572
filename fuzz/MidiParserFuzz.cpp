// Feeds arbitrary bytes, cut into packets, to the MIDI packet parser and every message it
// assembles to the analyser, checking what they promise.
//
// Input layout: byte 0 = n (taken modulo 16), bytes 1..n = packet lengths used in turn
// (0 counts as 1), the rest = the byte stream.

#include "midi/MidiPacketParser.h"
#include "midi/p40716/MidiMessageAnalyzer.h"

#include <cstdlib>

namespace
{
// Any broken promise aborts the run, and the fuzzer records that as a crash.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The payload size the analyser must report for each message kind listed here; every other kind
// must report an empty payload.
size_t expectedPayloadSize(int kind)
{
    switch (kind)
    {
    case p40716_midi::IdentityReply:
        return 15;
    case p40716_midi::CurrentProgramDump:
    case p40716_midi::ProgramDump:
        return 448;
    case p40716_midi::TuneScaleDump:
        return 384;
    case p40716_midi::TuneOctDump:
        return 36;
    case p40716_midi::DataDump:
        return 96;
    default:
        return 0;
    }
}

class AnalysingSink : public midi::MidiPacketParser::Sink
{
public:
    // A short message is one to three bytes and starts with a status byte, one with its high bit
    // set.
    void shortMessageParsed(const juce::uint8* data, int length) override
    {
        require(length >= 1 && length <= 3 && data[0] >= 0x80);
        analyse(data, length);
    }

    void sysExDataParsed(const juce::uint8* data, int length) override
    {
        require(data != nullptr && length > 0);
    }

    // The chunk ends the message with 0xF7. The whole message runs from 0xF0 to 0xF7, and every
    // byte between them must be below 0x80.
    void sysExMessageParsed(const juce::uint8* data, int length, const juce::uint8* message,
                            int messageLength) override
    {
        require(length > 0 && data[length - 1] == 0xF7);
        require(messageLength >= 2 && message[0] == 0xF0 && message[messageLength - 1] == 0xF7);
        for (int i = 1; i + 1 < messageLength; ++i)
            require(message[i] < 0x80);
        analyse(message, messageLength);
    }

private:
    void analyse(const juce::uint8* data, int length)
    {
        const auto information = analyzer.analyze(data, length);
        require(information.payload.getSize() == expectedPayloadSize(information.kind));
    }

    const p40716_midi::MidiMessageAnalyzer analyzer{0x0144};
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // n is capped by the bytes after byte 0. For example, data[0] = 0x13 with size 2 gives min(19
    // % 16, 1) = 1 length byte.
    const size_t numLengths = juce::jmin<size_t>(data[0] % 16, size - 1);
    const uint8_t* lengths = data + 1;
    const uint8_t* stream = data + 1 + numLengths;
    size_t remaining = size - 1 - numLengths;

    AnalysingSink sink;
    midi::MidiPacketParser parser(sink);
    // Every pass takes at least one byte, because wanted is at least 1 and remaining is positive,
    // so the loop ends once the stream is used up.
    for (size_t packet = 0; remaining > 0; ++packet)
    {
        // With no length bytes the whole stream is one packet. Otherwise the lengths repeat in
        // turn, so lengths {3, 0} cut packets of 3, 1, 3, 1 and so on.
        const size_t wanted =
            numLengths == 0 ? remaining : juce::jmax<size_t>(1, lengths[packet % numLengths]);
        // The last packet is cut to whatever bytes are left.
        const size_t length = juce::jmin(wanted, remaining);
        parser.parsePacket(stream, static_cast<int>(length));
        stream += length;
        remaining -= length;
    }
    return 0;
}
