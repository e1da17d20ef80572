#pragma once

#include "app/p40716/preferences/PreferencesData.h"
#include "data/p40716/LibraryData.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/p40716/mainwindow/LeftPaneComponent.h"

#include <gtest/gtest.h>

namespace testsupport
{
// The "PROGRAM LIST" page over a library whose programs all differ (program i made from seed
// i) and two installed presets, tall enough that every row has its components.
class ProgramListFixture : public testing::Test
{
protected:
    static constexpr int rowHeight = 25;
    static constexpr int firstPresetSeed = 1000;

    void SetUp() override;
    void TearDown() override;

    ProgramListComponent& list() { return pane->getProgramList(); }
    ui::DraggableTableListBox& table() { return list().getTable(); }
    p40716_data::LibraryData& library();
    std::vector<int> selectedInStatus() const;
    std::vector<int> selectedInTable();

    // A point in the table's own coordinates, `offset` pixels below the top of the row.
    juce::Point<int> pointInRow(int row, int offset = rowHeight / 2);
    // Real mouse input through the window of the page, at a point of the given component:
    // the framework routes it to whatever is under the pointer, as it routes the user's.
    void showInWindow();
    void mouseAt(juce::Component& component, juce::Point<int> position, bool buttonDown,
                 juce::ModifierKeys keys = {});

    ScopedTemporaryFolder temporary;
    p40716_preferences::PreferencesData preferences{temporary.getFolder()};
    std::unique_ptr<LeftPaneComponent> pane;
};
} // namespace testsupport
