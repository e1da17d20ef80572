#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// One program of a preset library in the preset window's tree. Selecting it makes it the
// current program; dragging it hands every selected program of the tree to the program list.
class PresetDataItem : public juce::TreeViewItem
{
public:
    static constexpr juce::uint32 selectedColour = 0xff555555;

    PresetDataItem(int presetIndex, int programIndex, int rowHeight);

    int getPresetIndex() const { return presetIndex; }
    int getProgramIndex() const { return programIndex; }

    // "[007] BRASS": the program number, then the name stored in the preset program.
    juce::String getDisplayText() const;

    bool mightContainSubItems() override { return false; }
    juce::String getUniqueName() const override;
    int getItemHeight() const override { return nodeHeight; }
    void paintItem(juce::Graphics& g, int width, int height) override;
    void itemSelectionChanged(bool isNowSelected) override;
    // The selected programs of the whole tree, in tree order, as a preset drag description.
    juce::var getDragSourceDescription() override;

private:
    int presetIndex;
    int programIndex;
    int nodeHeight;

    JUCE_DECLARE_NON_COPYABLE(PresetDataItem)
};
