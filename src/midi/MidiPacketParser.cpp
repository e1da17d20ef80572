#include "midi/MidiPacketParser.h"

#include "midi/MidiStatus.h"

namespace midi
{
namespace
{
bool isRealTime(juce::uint8 byte)
{
    return byte >= kTimingClock;
}
} // namespace

MidiPacketParser::MidiPacketParser(Sink& sinkToUse) : sink(sinkToUse) {}

void MidiPacketParser::reset()
{
    buffer.clear();
}

void MidiPacketParser::parsePacket(const juce::uint8* data, int length)
{
    // A loop rather than the natural recursion on the rest of the packet: a packet of many
    // short messages must not cost a stack frame each.
    int position = 0;
    while (position < length)
    {
        const int rest = length - position;
        position += buffer.isInSysEx() ? continueSysEx(data + position, rest)
                                       : parseOutsideSysEx(data + position, rest);
    }
}

int MidiPacketParser::parseOutsideSysEx(const juce::uint8* data, int length)
{
    const juce::uint8 status = data[0];
    if (status < 0x80)
        return 1; // a data byte without status; running status is not supported
    if (status == kSysExStart)
        return continueSysEx(data, length);

    const int messageLength = statusLength(status);
    if (length < messageLength)
        return length; // a short message must lie whole inside its packet
    sink.shortMessageParsed(data, messageLength);
    return messageLength;
}

int MidiPacketParser::continueSysEx(const juce::uint8* data, int length)
{
    for (int i = 0; i < length; ++i)
    {
        const juce::uint8 byte = data[i];
        if (byte < 0x80)
        {
            buffer.append(byte);
        }
        else if (byte == kSysExStart && i == 0)
        {
            // Also when a message is unfinished: it is abandoned rather than merged with this one.
            buffer.clear();
            buffer.append(byte);
        }
        else if (byte == kSysExEnd)
        {
            buffer.append(byte);
            if (buffer.finish())
                sink.sysExMessageParsed(data, i + 1, buffer.getData(), buffer.getSize());
            else
                sink.sysExDataParsed(data, i + 1);
            buffer.clear();
            return i + 1;
        }
        else if (isRealTime(byte))
        {
            sink.shortMessageParsed(data + i, 1);
        }
        else
        {
            // Any other status byte abandons the message and is parsed again outside it.
            buffer.clear();
            return i;
        }
    }
    sink.sysExDataParsed(data, length);
    return length;
}
} // namespace midi
