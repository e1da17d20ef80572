/*
 * A library node of the preset tree. Its text and unique name are looked up in the data center's
 * preset library each time by the stored index. It paints the same way as program nodes but
 * without selection colour.
 */
#include "ui/p40716/preset/PresetRootItem.h"

#include "data/p40716/DataCenter.h"
#include "ui/p40716/preset/PresetItemText.h"

PresetRootItem::PresetRootItem(int presetIndexToShow, int rowHeight)
    : presetIndex(presetIndexToShow), nodeHeight(rowHeight)
{
}

juce::String PresetRootItem::getDisplayText() const
{
    return p40716_data::DataCenter::getInstance()->presetLibrary().preset(presetIndex).getInformation().name;
}

juce::String PresetRootItem::getUniqueName() const
{
    // Tree state such as openness is saved by these names, so they come from the library rather
    // than from the position.
    return p40716_data::DataCenter::getInstance()->presetLibrary().getLibraryNodeName(presetIndex);
}

void PresetRootItem::paintItem(juce::Graphics& g, int width, int rowHeight)
{
    // A selected library gets no highlight: only programs are taken from this window.
    p40716_ui::paintPresetItemText(g, getDisplayText(), width, rowHeight);
}
