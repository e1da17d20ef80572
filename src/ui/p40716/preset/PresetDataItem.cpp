/*
 * A program node of the preset tree. It reads its name from the data center's preset library by
 * the two indexes it was built with, and paints through the shared preset item text. Selecting it
 * makes that preset program the current one. Dragging it packs every selected program of the owner
 * tree into one drag description.
 */
#include "ui/p40716/preset/PresetDataItem.h"

#include "app/p40716/CurrentProgramData.h"
#include "data/p40716/DataCenter.h"
#include "ui/p40716/preset/PresetItemText.h"
#include "ui/programlist/PresetDataDragItem.h"

namespace
{
constexpr const char* presetDragName = "PresetDataDragItem";
constexpr int programIndexMask = 0x3ff;
constexpr int codeMask = 0xffff;
} // namespace

PresetDataItem::PresetDataItem(int presetIndexOfProgram, int programIndexInPreset, int rowHeight)
    : presetIndex(presetIndexOfProgram), programIndex(programIndexInPreset), nodeHeight(rowHeight)
{
}

juce::String PresetDataItem::getDisplayText() const
{
    const auto& program =
        p40716_data::DataCenter::getInstance()->presetLibrary().preset(presetIndex).program(programIndex);
    return juce::String::formatted("[%03d] ", programIndex + 1) + program.getName();
}

juce::String PresetDataItem::getUniqueName() const
{
    return p40716_data::PresetLibrary::getProgramNodeName(presetIndex, programIndex);
}

void PresetDataItem::paintItem(juce::Graphics& g, int width, int rowHeight)
{
    if (isSelected())
        g.fillAll(juce::Colour(selectedColour));
    p40716_ui::paintPresetItemText(g, getDisplayText(), width, rowHeight);
}

void PresetDataItem::itemSelectionChanged(bool isNowSelected)
{
    if (isNowSelected)
        p40716_data::CurrentProgramData::getInstance()->selectPresetProgram(presetIndex, programIndex);
}

juce::var PresetDataItem::getDragSourceDescription()
{
    // With no owner view the description still goes out, with an empty code list.
    std::vector<int> codes;
    auto* tree = getOwnerView();
    if (tree == nullptr)
        return ui::PresetDataDragItem::makeDescription(presetDragName, codes);

    // Positions rather than the items' own indexes: the tree's order is what the list gets.
    for (int i = 0; i < tree->getNumSelectedItems(); ++i)
    {
        const auto* item = tree->getSelectedItem(i);
        const auto* library = item != nullptr ? item->getParentItem() : nullptr;
        // Only items two levels below the hidden root pass this test. A library node's parent is
        // the root, which has no parent, so selected libraries add no code.
        if (library == nullptr || library->getParentItem() == nullptr)
            continue;
        // The library's position under the root and the program's position under its library, with
        // the program position cut to its low ten bits before encoding.
        const auto code = ui::PresetDataDragItem::encode(library->getIndexInParent(),
                                                         item->getIndexInParent() & programIndexMask);
        // Each code is kept to its low sixteen bits.
        codes.push_back(code & codeMask);
    }
    return ui::PresetDataDragItem::makeDescription(presetDragName, codes);
}
