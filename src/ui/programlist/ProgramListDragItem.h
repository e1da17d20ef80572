#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace ui
{
// The description a drag of list rows carries: [name, [index, index, ...]]. Anything of
// another shape parses as not valid.
struct ProgramListDragItem
{
    // The name the library's program list gives its own drags.
    static constexpr const char* libraryListName = "ProgramListDragItem";

    bool valid = false;
    juce::String name;
    std::vector<int> indices;

    static juce::var makeDescription(const juce::String& name, const std::vector<int>& indices);
    static ProgramListDragItem parse(const juce::var& description);
};
} // namespace ui
