/*
 * Converts an XML element to 0-terminated UTF-8 bytes for a container section and back. Bytes read
 * back go to the guarded parser.
 */
#include "data/SerializedXmlText.h"

#include "data/XmlFromOutside.h"

#include <cstring>

namespace data
{
juce::MemoryBlock SerializedXmlText::toBytes(const juce::XmlElement& element)
{
    juce::XmlElement::TextFormat format;
    format.lineWrapLength = 60;
    format.newLineChars = "\r\n";
    const auto text = element.toString(format);

    const char* utf8 = text.toRawUTF8();
    // The +1 keeps the terminating 0 byte in the block.
    return juce::MemoryBlock(utf8, std::strlen(utf8) + 1);
}

std::unique_ptr<juce::XmlElement> SerializedXmlText::parse(const juce::MemoryBlock& bytes)
{
    if (bytes.isEmpty())
        return nullptr;
    const auto* start = static_cast<const char*>(bytes.getData());
    const auto* terminator = static_cast<const char*>(std::memchr(start, 0, bytes.getSize()));
    // Without a 0 byte the whole block is the text; a leading 0 gives length 0 and so nullptr.
    const auto length = terminator != nullptr ? static_cast<size_t>(terminator - start) : bytes.getSize();
    if (length == 0)
        return nullptr;
    // Whatever another program put on the clipboard is read as guardedly as a file.
    return parseXmlFromOutside(start, length);
}
} // namespace data
