#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace data
{
// The one way into XML read from outside the program: files, the clipboard, the preferences
// file. The root of the document given as UTF-8 bytes, or null when the bytes are not UTF-8,
// not of the plain form and shallow nesting of every document of ours (data/XmlNestingCheck.h;
// this keeps the recursive parser's stack bounded), or declare a document type (no document
// of ours does; its entities could keep the parser busy for minutes and name other files to
// read).
std::unique_ptr<juce::XmlElement> parseXmlFromOutside(const void* bytes, size_t size);
std::unique_ptr<juce::XmlElement> parseXmlFromOutside(const juce::MemoryBlock& bytes);
} // namespace data
