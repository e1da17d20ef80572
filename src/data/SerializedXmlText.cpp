#include "data/SerializedXmlText.h"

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
    return juce::MemoryBlock(utf8, std::strlen(utf8) + 1);
}

std::unique_ptr<juce::XmlElement> SerializedXmlText::parse(const juce::MemoryBlock& bytes)
{
    if (bytes.isEmpty())
        return nullptr;
    const auto* start = static_cast<const char*>(bytes.getData());
    const auto* terminator = static_cast<const char*>(std::memchr(start, 0, bytes.getSize()));
    const auto length = static_cast<int>(terminator != nullptr ? terminator - start : bytes.getSize());
    if (length == 0 || !juce::CharPointer_UTF8::isValidString(start, length))
        return nullptr;
    return juce::parseXML(juce::String::fromUTF8(start, length));
}
} // namespace data
