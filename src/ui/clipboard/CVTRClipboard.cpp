/*
 * Turns typed byte items into clipboard text and back; every read goes through decodeItem, which
 * checks the prefix, the length and the base64 alphabet before anything is decoded.
 */
#include "ui/clipboard/CVTRClipboard.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
juce::String itemPrefix(const juce::String& typeName)
{
    return typeName + ":";
}

// Base64 of maximumItemSize bytes, so oversized text is refused before it is decoded.
constexpr int maximumEncodedLength = static_cast<int>((CVTRClipboard::maximumItemSize + 2) / 3 * 4);
} // namespace

juce::String CVTRClipboard::encodeItem(const juce::String& typeName, const juce::MemoryBlock& bytes)
{
    return itemPrefix(typeName) + juce::Base64::toBase64(bytes.getData(), bytes.getSize());
}

bool CVTRClipboard::decodeItem(const juce::String& text, const juce::String& typeName,
                               juce::MemoryBlock& bytes)
{
    // Emptied first, so every refusal below leaves the caller an empty block.
    bytes.reset();
    const auto prefix = itemPrefix(typeName);
    if (typeName.isEmpty() || !text.startsWith(prefix))
        return false;

    const auto payload = text.substring(prefix.length());
    // The length limit works out to 87384 characters: (65536 + 2) / 3 * 4.
    if (payload.length() > maximumEncodedLength ||
        !payload.containsOnly("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="))
        return false;

    juce::MemoryOutputStream decoded;
    // That length can still decode to 65538 bytes, two above maximumItemSize, so the decoded size
    // is checked again.
    if (!juce::Base64::convertFromBase64(decoded, payload) || decoded.getDataSize() > maximumItemSize)
        return false;

    bytes = decoded.getMemoryBlock();
    return true;
}

bool CVTRClipboard::hasType(const juce::String& typeName) const
{
    juce::MemoryBlock ignored;
    return decodeItem(juce::SystemClipboard::getTextFromClipboard(), typeName, ignored);
}

bool CVTRClipboard::write(const juce::String& typeName, const juce::MemoryBlock& bytes)
{
    if (typeName.isEmpty() || bytes.getSize() > maximumItemSize)
        return false;
    const auto text = encodeItem(typeName, bytes);
    juce::SystemClipboard::copyTextToClipboard(text);
    // Read back, so a clipboard that refused or changed the text reports failure.
    return juce::SystemClipboard::getTextFromClipboard() == text;
}

bool CVTRClipboard::read(const juce::String& typeName, juce::MemoryBlock& bytes) const
{
    // bytes stay empty when the clipboard holds no item of this type.
    decodeItem(juce::SystemClipboard::getTextFromClipboard(), typeName, bytes);
    return true;
}
