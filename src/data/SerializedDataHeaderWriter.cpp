/*
 * Writes one container or section header in the fixed 32-byte little-endian layout, tag first and
 * FF filler last.
 */
#include "data/SerializedDataHeaderWriter.h"

#include <cstring>

namespace data
{
SerializedDataHeaderWriter::SerializedDataHeaderWriter(juce::OutputStream& target,
                                                       const SerializedDataHeader& fields)
    : stream(target), header(fields)
{
}

void SerializedDataHeaderWriter::write()
{
    const auto start = stream.getPosition();

    // The tag names are ASCII; longer ones lose their ninth character.
    char tag[SerializedDataHeader::tagLength] = {};
    const char* text = header.tag.toRawUTF8();
    // Copies at most 8 bytes with no terminator; a shorter tag keeps the 0 padding, e.g. "image"
    // is followed by three 0 bytes.
    std::memcpy(tag, text, std::min(std::strlen(text), sizeof(tag)));
    stream.write(tag, sizeof(tag));

    // The length field is always 32, whatever the header holds; the reader refuses any other
    // value.
    stream.writeShort(static_cast<short>(SerializedDataHeader::headerLength));
    stream.writeInt(header.dataLength);
    stream.writeShort(static_cast<short>(header.reserved1));
    stream.writeShort(static_cast<short>(header.reserved2));
    stream.writeShort(static_cast<short>(header.reserved3));
    stream.writeInt(header.count);
    stream.writeInt(header.reservedInt);

    // The fields take 8+2+4+6+4+4 = 28 bytes, so four 0xFF bytes fill the header to 32.
    while (stream.getPosition() - start < SerializedDataHeader::headerLength)
        stream.writeByte(static_cast<char>(0xFF));
}
} // namespace data
