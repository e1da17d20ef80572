#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// One preset library in the preset window's tree: a node named by the library's DataID that
// holds its programs. It shows the library's name and cannot be dragged.
class PresetRootItem : public juce::TreeViewItem
{
public:
    PresetRootItem(int presetIndex, int rowHeight);

    int getPresetIndex() const { return presetIndex; }

    // The Name of the library's information.
    juce::String getDisplayText() const;

    bool mightContainSubItems() override { return true; }
    juce::String getUniqueName() const override;
    int getItemHeight() const override { return nodeHeight; }
    void paintItem(juce::Graphics& g, int width, int height) override;

private:
    int presetIndex;
    int nodeHeight;

    JUCE_DECLARE_NON_COPYABLE(PresetRootItem)
};
