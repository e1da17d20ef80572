#pragma once

#include "app/preferences/PreferencesDataChangeBroadcasterObserver.h"
#include "data/PresetDataChangeBroadcasterObserver.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace p40716_preferences
{
class PreferencesData;
}

// The preset window's content: the installed preset libraries as a tree, one node per library
// with its programs under it. The tree is rebuilt from the data center whenever the presets or
// the preferences (the row height) change, so it keeps indexes, never preset data. As a drag
// container it lets programs be dragged out of this window, onto the main window's list.
class PresetListComponent : public juce::Component,
                            public data::PresetDataChangeBroadcasterObserver,
                            public juce::DragAndDropContainer,
                            public application::PreferencesDataChangeBroadcasterObserver
{
public:
    static constexpr int defaultWidth = 250;
    static constexpr int defaultHeight = 500;
    static constexpr juce::uint32 backgroundColour = 0xffffffff;
    static constexpr juce::uint32 treeBackgroundColour = 0xff000000;
    static constexpr juce::uint32 treeLinesColour = 0xffffffff;

    // The hidden root of the tree; its children are the preset libraries.
    class RootItem : public juce::TreeViewItem
    {
    public:
        bool mightContainSubItems() override { return true; }
    };

    explicit PresetListComponent(p40716_preferences::PreferencesData& preferences);
    ~PresetListComponent() override;

    juce::TreeView& getTree() { return tree; }

    void paint(juce::Graphics& g) override;
    void resized() override;

    void presetDataChanged() override;
    void preferencesDataChanged() override;

private:
    void rebuild();

    p40716_preferences::PreferencesData& preferences;
    juce::TreeView tree{"Preset List"};
    std::unique_ptr<RootItem> root;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PresetListComponent)
};
