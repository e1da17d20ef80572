#pragma once

#include "app/p40716/preferences/PreferencesData.h"
#include "data/p40716/PresetLibrary.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/p40716/preset/PresetWindowManager.h"

#include <gtest/gtest.h>

class PresetListComponent;

namespace testsupport
{
// The preset window through its manager, over preset files installed in a folder of the test's
// own and loaded as start-up loads them; the settings are the run's, in its temporary home.
// Every test starts with no stored preset window placement and ends with the window closed.
class PresetWindowFixture : public testing::Test
{
protected:
    static constexpr int rowHeight = 25;

    void SetUp() override;
    void TearDown() override;

    static p40716_ui::PresetWindowManager& manager()
    {
        return *p40716_ui::PresetWindowManager::getInstance();
    }
    static p40716_preferences::PreferencesData& preferences()
    {
        return *p40716_preferences::PreferencesData::getInstance();
    }
    static p40716_data::PresetLibrary& presets();

    // Both load the installed libraries again and deliver the change.
    void installFactoryPresets();
    void installPreset(const p40716_data::PresetData& preset);

    void storePresetPlacement(int x, int y, int width, int height);
    juce::Rectangle<int> storedPresetPlacement() const;

    // The window's tree, the hidden root's children being the libraries.
    static juce::TreeView& treeOf(PresetListComponent& list);
    static juce::TreeViewItem& libraryNode(PresetListComponent& list, int library);
    static juce::TreeViewItem& programNode(PresetListComponent& list, int library, int program);

    ScopedTemporaryFolder presetFolder;

private:
    void loadPresets();
};

// Real mouse input through a window's peer, as the platform delivers it: the press, the moves
// with the button held and the release all reach the window that was pressed, wherever the
// pointer is, so a drag out of one window into another runs as it does for the user.
void sendMouseEvent(juce::Component& window, juce::Point<int> screenPosition, bool buttonDown,
                    juce::ModifierKeys keys = {});

// The middle of a tree node, on the screen.
juce::Point<int> screenCentreOf(juce::TreeViewItem& item);
} // namespace testsupport
