#pragma once

#include "midi/CSysExBuffer.h"

namespace midi
{
// Cuts an incoming stream of packets into complete MIDI messages. Short messages must
// lie whole inside one packet (running status is not supported); a system-exclusive
// message may span packets, and real-time bytes inside it are passed on at once. Any
// other status byte abandons an unfinished system-exclusive message.
class MidiPacketParser
{
public:
    class Sink
    {
    public:
        virtual ~Sink() = default;
        // A short message, or a real-time byte that arrived inside a system-exclusive message.
        virtual void shortMessageParsed(const juce::uint8* data, int length) = 0;
        // Raw bytes of an unfinished system-exclusive message: the packet's bytes from the
        // message (or the packet) on; the message goes on in the next packet.
        virtual void sysExDataParsed(const juce::uint8* data, int length) = 0;
        // A system-exclusive message ended: the packet's raw bytes up to and including its
        // 0xF7, and the complete message from 0xF0 to 0xF7.
        virtual void sysExMessageParsed(const juce::uint8* data, int length, const juce::uint8* message,
                                        int messageLength) = 0;
    };

    explicit MidiPacketParser(Sink& sink);
    virtual ~MidiPacketParser() = default;

    // Forgets an unfinished system-exclusive message.
    void reset();
    void parsePacket(const juce::uint8* data, int length);

private:
    // Each returns the number of bytes it consumed.
    int parseOutsideSysEx(const juce::uint8* data, int length);
    int continueSysEx(const juce::uint8* data, int length);

    Sink& sink;
    CSysExBuffer buffer;
};
} // namespace midi
