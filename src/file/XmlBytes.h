#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace file
{
// Every XML file of the program is written the same way: encoding "UTF-8" declared, two
// spaces of indentation, CR LF line ends, attributes wrapped after 60 characters.
juce::MemoryBlock xmlBytes(const juce::XmlElement& element);

// The root of an XML document given as UTF-8 bytes, or null when the bytes are not
// UTF-8, not well-formed, nested deeper than any file of ours (which keeps the recursive
// parser's stack bounded) or declare a document type (no file of ours does; its entities
// could keep the parser busy for minutes and name other files to read).
std::unique_ptr<juce::XmlElement> parseXml(const juce::MemoryBlock& bytes);
} // namespace file
