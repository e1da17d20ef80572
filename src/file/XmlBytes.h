#pragma once

#include <juce_core/juce_core.h>

namespace file
{
// Every XML file of the program is written the same way: encoding "UTF-8" declared, two
// spaces of indentation, CR LF line ends, attributes wrapped after 60 characters. Files are
// read back through data::parseXmlFromOutside.
juce::MemoryBlock xmlBytes(const juce::XmlElement& element);
} // namespace file
