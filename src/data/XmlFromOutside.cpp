#include "data/XmlFromOutside.h"

#include "data/Utf8Text.h"
#include "data/XmlNestingCheck.h"

#include <algorithm>

namespace data
{
namespace
{
// Far deeper than any document of ours, far shallower than the parser's stack allows.
constexpr int maxNestingDepth = 64;

// A document type declaration lets the framework's parser define entities (expanded again and
// again, one inside the other, until opening a file takes minutes) and read other files named
// in it. No document of ours has one, so a document that declares one is refused.
bool declaresADocumentType(const char* text, size_t size)
{
    static constexpr char declaration[] = "<!doctype";
    const auto* end = text + size;
    // The framework's character type is unsigned on Windows and signed on Linux.
    const auto sameLetter = [](char a, char b)
    {
        return juce::CharacterFunctions::toLowerCase(static_cast<unsigned char>(a)) ==
               static_cast<juce::juce_wchar>(static_cast<unsigned char>(b));
    };
    return std::search(text, end, declaration, declaration + sizeof(declaration) - 1, sameLetter) != end;
}
} // namespace

std::unique_ptr<juce::XmlElement> parseXmlFromOutside(const void* bytes, size_t size)
{
    const auto* text = static_cast<const char*>(bytes);
    if (!isValidUtf8(text, size) || declaresADocumentType(text, size) ||
        !isPlainXmlNestedAtMost(text, size, maxNestingDepth))
        return nullptr;
    return juce::XmlDocument::parse(utf8ToString(text, size));
}

std::unique_ptr<juce::XmlElement> parseXmlFromOutside(const juce::MemoryBlock& bytes)
{
    return parseXmlFromOutside(bytes.getData(), bytes.getSize());
}
} // namespace data
