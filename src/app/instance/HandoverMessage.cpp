#include "app/instance/HandoverMessage.h"

#include <cstring>

namespace application::handover
{
std::optional<juce::MemoryBlock> encode(const juce::String& commandLine)
{
    const auto utf8 = commandLine.toRawUTF8();
    const auto size = commandLine.getNumBytesAsUTF8();
    if (size > maxCommandLineBytes)
        return std::nullopt;

    juce::MemoryBlock message;
    const juce::uint8 header[headerBytes] = {(juce::uint8)(size >> 24), (juce::uint8)(size >> 16),
                                             (juce::uint8)(size >> 8), (juce::uint8)size};
    message.append(header, sizeof(header));
    message.append(utf8, size);
    return message;
}

juce::uint32 bodyLength(const juce::uint8 (&header)[headerBytes])
{
    return ((juce::uint32)header[0] << 24) | ((juce::uint32)header[1] << 16) |
           ((juce::uint32)header[2] << 8) | (juce::uint32)header[3];
}

std::optional<juce::String> decodeBody(const juce::MemoryBlock& body)
{
    const auto* bytes = static_cast<const char*>(body.getData());
    const auto size = (int)body.getSize();
    // A NUL would cut the text short without anyone noticing.
    if (size > 0 && std::memchr(bytes, 0, (size_t)size) != nullptr)
        return std::nullopt;
    if (size > 0 && !juce::CharPointer_UTF8::isValidString(bytes, size))
        return std::nullopt;
    auto commandLine = juce::String::fromUTF8(bytes, size);
    // The framework also reads overlong forms, other spellings of a character than the one a
    // second start sends, and halves of surrogate pairs, which are no characters: only text
    // that is spelled back the same and holds characters only is taken.
    if (commandLine.getNumBytesAsUTF8() != (size_t)size ||
        (size > 0 && std::memcmp(commandLine.toRawUTF8(), bytes, (size_t)size) != 0))
        return std::nullopt;
    for (const auto character : commandLine)
        if (character >= 0xD800 && character <= 0xDFFF)
            return std::nullopt;
    return commandLine;
}
} // namespace application::handover
