#include "data/SerializedDataHeaderReader.h"

namespace data
{
SerializedDataHeaderReader::SerializedDataHeaderReader(juce::InputStream& source) : stream(source) {}

int SerializedDataHeaderReader::read()
{
    const auto start = stream.getPosition();

    char tag[SerializedDataHeader::tagLength] = {};
    const int tagBytesRead = stream.read(tag, sizeof(tag));
    if (tagBytesRead <= 0)
        return noBytes;
    if (stream.getNumBytesRemaining() < SerializedDataHeader::headerLength - SerializedDataHeader::tagLength)
        return malformedHeader;

    // Byte by byte, so that foreign bytes can never make an invalid string.
    header.tag.clear();
    for (const char c : tag)
    {
        if (c == 0)
            break;
        header.tag += static_cast<juce::juce_wchar>(static_cast<juce::uint8>(c));
    }

    const int headerLength = static_cast<juce::uint16>(stream.readShort());
    header.dataLength = stream.readInt();
    header.reserved1 = static_cast<juce::uint16>(stream.readShort());
    header.reserved2 = static_cast<juce::uint16>(stream.readShort());
    header.reserved3 = static_cast<juce::uint16>(stream.readShort());
    header.count = stream.readInt();
    header.reservedInt = stream.readInt();

    // Every header we write is 32 bytes long; sections start right after it.
    if (headerLength != SerializedDataHeader::headerLength)
        return malformedHeader;
    stream.setPosition(start + headerLength);
    return success;
}
} // namespace data
