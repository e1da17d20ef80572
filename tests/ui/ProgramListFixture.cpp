/*
 * Builds the "PROGRAM LIST" page for the UI tests and gives them ways to read and drive it. SetUp
 * resets the application state, fills every library slot with a program built from its index,
 * installs two presets seeded 1000 and 2000, stores the row height in the preferences and then
 * creates the left pane. TearDown undoes this in reverse. The selection helpers read either the
 * shared selection status or the table itself, so tests can compare the two. mouseAt needs the
 * window that showInWindow creates.
 */
#include "ProgramListFixture.h"

#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"
#include "support/AppStateReset.h"
#include "support/LibraryRecords.h"
#include "support/MessagePump.h"

namespace testsupport
{
void ProgramListFixture::SetUp()
{
    resetApplicationState();
    for (int i = 0; i < p40716_data::LibraryData::numPrograms; ++i)
        library().program(i) = distinctProgram(i);
    auto& presets = p40716_data::DataCenter::getInstance()->presetLibrary();
    presets.addPreset(distinctPreset("First", firstPresetSeed));
    presets.addPreset(distinctPreset("Second", 2 * firstPresetSeed));

    preferences.setInt(p40716_preferences::keys::programListHeight, rowHeight);
    pane = std::make_unique<LeftPaneComponent>(preferences);
    // The height is the header, plus 101 rows of 25 pixels (2525), plus 10 pixels, so the table
    // can lay out a component for every row.
    pane->setSize(1110, LeftPaneComponent::headerHeight + 101 * rowHeight + 10);
    // Runs pending asynchronous updates so the page has its layout before the first test step.
    pumpMessages();
}

void ProgramListFixture::TearDown()
{
    // The current modifiers are global to the framework, so a button left down by mouseAt would
    // carry over into the next test.
    juce::ModifierKeys::currentModifiers = {};
    // The pane is destroyed before the second reset, so the reset runs with no page attached to
    // the shared data.
    pane.reset();
    resetApplicationState();
}

p40716_data::LibraryData& ProgramListFixture::library()
{
    return p40716_data::DataCenter::getInstance()->library();
}

std::vector<int> ProgramListFixture::selectedInStatus() const
{
    const auto& status = *ui::SelectedProgramStatus::getInstance();
    std::vector<int> rows;
    for (int i = 0; i < status.getSelectedCount(); ++i)
        rows.push_back(status.getSelected(i));
    return rows;
}

std::vector<int> ProgramListFixture::selectedInTable()
{
    std::vector<int> rows;
    const auto selection = table().getSelectedRows();
    for (int i = 0; i < selection.size(); ++i)
        rows.push_back(selection[i]);
    return rows;
}

juce::Point<int> ProgramListFixture::pointInRow(int row, int offset)
{
    // The x value is fixed; pointInRow(3) with the default offset 25 / 2 = 12 gives y = header
    // height + 75 + 12.
    return {100, table().getHeaderHeight() + row * rowHeight + offset};
}

void ProgramListFixture::showInWindow()
{
    pane->addToDesktop(0);
    pane->setVisible(true);
    pumpMessages();
}

void ProgramListFixture::mouseAt(juce::Component& component, juce::Point<int> position, bool buttonDown,
                                 juce::ModifierKeys keys)
{
    // The pane has a peer only after showInWindow; without one, ASSERT_NE fails the test and
    // returns from this function.
    auto* peer = pane->getPeer();
    ASSERT_NE(peer, nullptr);
    // When the button is down, the left-button flag is added to the keys. The global modifiers are
    // set to the same value, so code that reads them agrees with the event.
    const auto mods = buttonDown ? keys.withFlags(juce::ModifierKeys::leftButtonModifier) : keys;
    juce::ModifierKeys::currentModifiers = mods;
    // The position is converted from the given component's coordinates to the pane's, because the
    // peer belongs to the pane.
    peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse,
                           pane->getLocalPoint(&component, position).toFloat(), mods,
                           juce::MouseInputSource::defaultPressure,
                           juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
}
} // namespace testsupport
