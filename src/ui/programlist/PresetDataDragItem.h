#pragma once

#include "ui/programlist/ProgramListDragItem.h"

namespace ui
{
// Programs dragged from the preset window: the list's description shape, each integer being
// preset library index * 1024 + program index.
struct PresetDataDragItem
{
    static constexpr int programsPerCode = 1024;

    static int encode(int presetIndex, int programIndex)
    {
        return presetIndex * programsPerCode + programIndex;
    }
    // Six bits of library index, as the codes never name more libraries.
    static int presetIndexOf(int code) { return (code / programsPerCode) & 0x3f; }
    static int programIndexOf(int code) { return code % programsPerCode; }

    static juce::var makeDescription(const juce::String& name, const std::vector<int>& codes)
    {
        return ProgramListDragItem::makeDescription(name, codes);
    }
};
} // namespace ui
