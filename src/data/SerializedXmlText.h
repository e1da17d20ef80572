#pragma once

#include <juce_core/juce_core.h>
#include <memory>

namespace data
{
// The form in which information texts travel inside a serialized container: an XML document
// (encoding "UTF-8", lines wrapped at 60 characters, CR LF line ends) as UTF-8 bytes
// followed by one 0 byte.
class SerializedXmlText
{
public:
    static juce::MemoryBlock toBytes(const juce::XmlElement& element);

    // The document element, or nullptr when the bytes are not a document data::parseXmlFromOutside
    // takes.
    // The text ends at the first 0 byte or at the end of the block.
    static std::unique_ptr<juce::XmlElement> parse(const juce::MemoryBlock& bytes);
};
} // namespace data
