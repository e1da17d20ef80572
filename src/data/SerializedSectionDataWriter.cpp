/*
 * Writes a container as a 32-byte FF place-holder, then the sections each with its own header, and
 * finally the real container header over the place-holder. The constructor, the addSection calls
 * and finish must come in that order. finish also brings the target's block to the size that was
 * written.
 */
#include "data/SerializedSectionDataWriter.h"

#include "data/SerializedDataHeaderWriter.h"

namespace data
{
SerializedSectionDataWriter::SerializedSectionDataWriter(SerializedData& target)
    : stream(target.getBlock(), true), containerStart(stream.getPosition())
{
    // Reserves room for the container header, whose length and count are only known at finish.
    for (int i = 0; i < SerializedDataHeader::headerLength; ++i)
        stream.writeByte(static_cast<char>(0xFF));
}

void SerializedSectionDataWriter::addSection(const juce::String& tag, const juce::MemoryBlock& data,
                                             juce::uint16 reserved1, juce::uint16 reserved2,
                                             juce::uint16 reserved3)
{
    SerializedDataHeader header;
    header.tag = tag;
    header.dataLength = static_cast<int>(data.getSize());
    header.reserved1 = reserved1;
    header.reserved2 = reserved2;
    header.reserved3 = reserved3;
    header.count = 1;
    SerializedDataHeaderWriter(stream, header).write();
    stream.write(data.getData(), data.getSize());

    ++count;
    // Counts header and bytes, e.g. a 10-byte section adds 42 to the container's data length.
    dataLength += SerializedDataHeader::headerLength + static_cast<int>(data.getSize());
}

void SerializedSectionDataWriter::finish(const juce::String& tag, juce::uint16 reserved1,
                                         juce::uint16 reserved2, juce::uint16 reserved3)
{
    const auto end = stream.getPosition();
    stream.setPosition(containerStart);

    SerializedDataHeader header;
    header.tag = tag;
    header.dataLength = dataLength;
    header.reserved1 = reserved1;
    header.reserved2 = reserved2;
    header.reserved3 = reserved3;
    header.count = count;
    SerializedDataHeaderWriter(stream, header).write();

    stream.setPosition(end);
    // The stream writes into the target's block; make the block's size match what was written.
    stream.flush();
}
} // namespace data
