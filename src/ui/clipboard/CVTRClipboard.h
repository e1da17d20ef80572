#pragma once

#include "data/Singleton.h"

#include <juce_core/juce_core.h>

// Bytes on the system clipboard under a type name, readable by another running instance.
// The clipboard here carries text only, so an item is the type name, a colon and the bytes
// in base64; text of any other form is not an item of any type.
class CVTRClipboard : public Singleton<CVTRClipboard>
{
public:
    // Far above one program container; larger items are refused when written and ignored when
    // read, so foreign text on the clipboard is never decoded at any size.
    static constexpr size_t maximumItemSize = 64 * 1024;

    CVTRClipboard() = default;

    bool hasType(const juce::String& typeName) const;
    // True when the clipboard took the item.
    bool write(const juce::String& typeName, const juce::MemoryBlock& bytes);
    // The item's bytes, or an empty block when the clipboard holds no item of that type.
    bool read(const juce::String& typeName, juce::MemoryBlock& bytes) const;

    // The clipboard text for an item, and the bytes back from such a text.
    static juce::String encodeItem(const juce::String& typeName, const juce::MemoryBlock& bytes);
    static bool decodeItem(const juce::String& text, const juce::String& typeName, juce::MemoryBlock& bytes);
};
