/*
 * Writes and reads the description a drag of list rows carries, [name, [indices]]; parse takes
 * back what makeDescription writes, e.g. "X" with {3, 5} gives ["X", [3, 5]].
 */
#include "ui/programlist/ProgramListDragItem.h"

namespace ui
{
juce::var ProgramListDragItem::makeDescription(const juce::String& name, const std::vector<int>& indices)
{
    juce::Array<juce::var> indexList;
    for (const auto index : indices)
        indexList.add(index);

    juce::Array<juce::var> description;
    description.add(name);
    description.add(juce::var(indexList));
    return description;
}

ProgramListDragItem ProgramListDragItem::parse(const juce::var& description)
{
    ProgramListDragItem item;
    const auto* parts = description.getArray();
    // Entries past the second are ignored; any other shape returns the default item, which is not
    // valid and has no indices.
    if (parts == nullptr || parts->size() < 2 || !(*parts)[0].isString() || !(*parts)[1].isArray())
        return item;

    item.name = (*parts)[0].toString();
    for (const auto& index : *(*parts)[1].getArray())
        item.indices.push_back(static_cast<int>(index));
    item.valid = true;
    return item;
}
} // namespace ui
