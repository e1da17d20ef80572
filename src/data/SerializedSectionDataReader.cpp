/*
 * Parses a container from the start of a byte block: the container header, then as many section
 * headers with their bytes as its count says, each copied into a SerializedSection. Every length
 * is checked against the bytes left before it is used. Reading stops at the first failure and
 * keeps the sections read so far.
 */
#include "data/SerializedSectionDataReader.h"

#include "data/SerializedDataHeaderReader.h"

namespace data
{
SerializedSectionDataReader::SerializedSectionDataReader(const SerializedData& source)
    : stream(source.getData(), source.getSize(), false)
{
}

bool SerializedSectionDataReader::read()
{
    const auto start = stream.getPosition();
    SerializedDataHeaderReader headerReader(stream);
    if (headerReader.read() != SerializedDataHeaderReader::success)
        return false;

    const auto& header = headerReader.getHeader();
    tag = header.tag;
    reserved1 = header.reserved1;
    reserved2 = header.reserved2;
    reserved3 = header.reserved3;

    const auto contentStart = start + SerializedDataHeader::headerLength;
    // The container's content must fit in the block; e.g. a 100-byte block with contentStart 32
    // allows a dataLength of at most 68.
    if (header.dataLength < 0 || contentStart + header.dataLength > stream.getTotalLength())
        return false;

    // A count of 0 or less reads no sections, but the declared content is still skipped.
    if (header.count >= 1)
    {
        // Every section takes at least a header, so a larger count cannot be true.
        if (header.count > stream.getNumBytesRemaining() / SerializedDataHeader::headerLength)
            return false;
        sections.reserve(static_cast<size_t>(header.count));
        for (int i = 0; i < header.count; ++i)
            if (!readSection())
                return false;
    }

    // Moves past the declared content even when the sections covered less of it.
    stream.setPosition(contentStart + header.dataLength);
    return true;
}

bool SerializedSectionDataReader::readSection()
{
    const auto start = stream.getPosition();
    SerializedDataHeaderReader headerReader(stream);
    if (headerReader.read() != SerializedDataHeaderReader::success)
        return false;

    const auto& header = headerReader.getHeader();
    if (header.dataLength < 0 || header.dataLength > stream.getNumBytesRemaining())
        return false;

    SerializedSection section;
    section.tag = header.tag;
    section.reserved1 = header.reserved1;
    section.reserved2 = header.reserved2;
    section.reserved3 = header.reserved3;
    section.data.setSize(static_cast<size_t>(header.dataLength));
    // Zero-length sections skip the read; a short read means the block ended early.
    if (header.dataLength > 0 && stream.read(section.data.getData(), header.dataLength) != header.dataLength)
        return false;
    sections.push_back(std::move(section));

    stream.setPosition(start + SerializedDataHeader::headerLength + header.dataLength);
    return true;
}
} // namespace data
