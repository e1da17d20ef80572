/*
 * Holds the preset window's tree and rebuilds all its items from the data center. It rebuilds once
 * at construction and again each time either broadcaster it registers with reports a change. Items
 * keep only indexes and the row height read at rebuild time, so a full rebuild is how any change
 * reaches the display.
 */
#include "ui/p40716/preset/PresetListComponent.h"

#include "app/p40716/preferences/PreferencesData.h"
#include "app/p40716/preferences/ProgramListHeight.h"
#include "app/preferences/PreferencesDataChangeBroadcaster.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "data/p40716/DataCenter.h"
#include "ui/p40716/preset/PresetDataItem.h"
#include "ui/p40716/preset/PresetRootItem.h"

PresetListComponent::PresetListComponent(p40716_preferences::PreferencesData& preferencesToUse)
    : preferences(preferencesToUse)
{
    addAndMakeVisible(tree);
    tree.setRootItemVisible(false);
    // The items exist before the tree is styled and sized, so the first layout already has rows.
    rebuild();
    tree.setColour(juce::TreeView::backgroundColourId, juce::Colour(treeBackgroundColour));
    tree.setColour(juce::TreeView::linesColourId, juce::Colour(treeLinesColour));
    tree.setMultiSelectEnabled(true);

    setSize(defaultWidth, defaultHeight);
    // Listeners are added last, so no change notice can trigger a rebuild before construction
    // ends. The destructor removes them in reverse order.
    data::PresetDataChangeBroadcaster::getInstance()->addListener(this);
    application::PreferencesDataChangeBroadcaster::getInstance()->addListener(this);
}

PresetListComponent::~PresetListComponent()
{
    application::PreferencesDataChangeBroadcaster::getInstance()->removeListener(this);
    data::PresetDataChangeBroadcaster::getInstance()->removeListener(this);
    // The tree lets go of the items before they go.
    tree.setRootItem(nullptr);
}

void PresetListComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(backgroundColour));
}

void PresetListComponent::resized()
{
    tree.setBounds(0, 0, getWidth(), getHeight());
}

void PresetListComponent::presetDataChanged()
{
    rebuild();
}

void PresetListComponent::preferencesDataChanged()
{
    // A new row height takes effect through the new items.
    rebuild();
}

void PresetListComponent::rebuild()
{
    // The tree must drop the old root before the make_unique below deletes it, or the tree would
    // hold a dangling root.
    tree.setRootItem(nullptr);
    root = std::make_unique<RootItem>();

    // One height is read for all nodes. With a changed preference, the next rebuild gives every
    // row the new height.
    const auto itemHeight = p40716_preferences::readProgramListHeight(preferences);
    const auto& presets = p40716_data::DataCenter::getInstance()->presetLibrary();
    for (int library = 0; library < presets.getNumPresets(); ++library)
    {
        // addSubItem hands each new item's ownership to its parent, so only the root is held by
        // the unique_ptr.
        auto* libraryItem = new PresetRootItem(library, itemHeight);
        // Only the shown programs of each library get nodes.
        for (int program = 0; program < presets.getNumShownPrograms(library); ++program)
            libraryItem->addSubItem(new PresetDataItem(library, program, itemHeight));
        root->addSubItem(libraryItem);
    }
    // The tree points at the root without owning it. The component's unique_ptr keeps it alive.
    tree.setRootItem(root.get());
}
