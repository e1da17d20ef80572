#include "file/XmlBytes.h"

#include "file/Utf8Text.h"

#include <algorithm>

namespace file
{
namespace
{
constexpr int maxNestingDepth = 64;

// Counts opening tags against closing ones. Markup inside comments or CDATA may make the
// count too high, which only refuses documents that no part of the program writes.
bool nestingIsBounded(const juce::MemoryBlock& bytes)
{
    const auto* text = static_cast<const char*>(bytes.getData());
    const auto size = bytes.getSize();
    int depth = 0;
    for (size_t i = 0; i + 1 < size; ++i)
    {
        if (text[i] == '<')
        {
            const auto next = text[i + 1];
            if (next == '/')
                --depth;
            else if (next != '?' && next != '!' && ++depth > maxNestingDepth)
                return false;
        }
        else if (text[i] == '/' && text[i + 1] == '>')
        {
            --depth;
        }
    }
    return true;
}

// A document type declaration lets the framework's parser define entities (expanded again and
// again, one inside the other, until opening a file takes minutes) and read other files named
// in it. No file of ours has one, so a document that declares one is refused.
bool declaresADocumentType(const juce::MemoryBlock& bytes)
{
    static constexpr char declaration[] = "<!doctype";
    const auto* text = static_cast<const char*>(bytes.getData());
    const auto* end = text + bytes.getSize();
    // The framework's character type is unsigned on Windows and signed on Linux.
    const auto sameLetter = [](char a, char b)
    {
        return juce::CharacterFunctions::toLowerCase(static_cast<unsigned char>(a)) ==
               static_cast<juce::juce_wchar>(static_cast<unsigned char>(b));
    };
    return std::search(text, end, declaration, declaration + sizeof(declaration) - 1, sameLetter) != end;
}
} // namespace

juce::MemoryBlock xmlBytes(const juce::XmlElement& element)
{
    juce::MemoryOutputStream out;
    element.writeTo(out, juce::XmlElement::TextFormat());
    return out.getMemoryBlock();
}

std::unique_ptr<juce::XmlElement> parseXml(const juce::MemoryBlock& bytes)
{
    if (!isValidUtf8(bytes.getData(), bytes.getSize()) || !nestingIsBounded(bytes) ||
        declaresADocumentType(bytes))
        return nullptr;
    return juce::XmlDocument::parse(utf8ToString(bytes.getData(), bytes.getSize()));
}
} // namespace file
