/*
 * Serialises an element with JUCE's default TextFormat into a fresh memory block.
 */
#include "file/XmlBytes.h"

namespace file
{
juce::MemoryBlock xmlBytes(const juce::XmlElement& element)
{
    juce::MemoryOutputStream out;
    element.writeTo(out, juce::XmlElement::TextFormat());
    return out.getMemoryBlock();
}
} // namespace file
