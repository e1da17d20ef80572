/*
 * Checks the main window header: its two display lines with no program, a library program and a
 * preset, how it follows a rename, its two library buttons and the commands they send, and the
 * centring rule of the display padding. Every fixture test resets the application singletons
 * before and after, because the header reads the shared data centre and current program. A
 * recording command side stands in for the main window, so button clicks show up as a list of
 * performed command IDs.
 */
#include "ui/p40716/mainwindow/HeaderComponent.h"
#include "app/p40716/CurrentProgramData.h"
#include "data/p40716/DataCenter.h"
#include "support/AppStateReset.h"
#include "support/MessagePump.h"
#include "ui/p40716/mainwindow/MainWindowCommands.h"

#include <gtest/gtest.h>

namespace
{
// Fixture whose helpers reach the process-wide library and current-program singletons that the
// header reads.
class HeaderDisplay : public testing::Test
{
protected:
    // Resetting on both sides keeps a program selected or renamed here from leaking into the next
    // test.
    void SetUp() override { testsupport::resetApplicationState(); }
    void TearDown() override { testsupport::resetApplicationState(); }

    p40716_data::LibraryData& library() { return p40716_data::DataCenter::getInstance()->library(); }
    p40716_data::CurrentProgramData& current() { return *p40716_data::CurrentProgramData::getInstance(); }
};

// A command side with the two library commands, recording what it performs.
struct RecordingCommands : p40716_ui::MainWindowCommands, juce::ApplicationCommandTarget, juce::MenuBarModel
{
    // Registering collects the IDs from getAllCommands and their info from getCommandInfo, and
    // making this object the first target routes their invocation to perform.
    RecordingCommands()
    {
        manager.registerAllCommandsForTarget(this);
        manager.setFirstCommandTarget(this);
    }

    juce::ApplicationCommandManager& getCommandManager() override { return manager; }
    juce::MenuBarModel& getMenuBarModel() override { return *this; }
    juce::ApplicationCommandTarget& getCommandTarget() override { return *this; }

    // There is no further target, so an ID this object does not handle reaches nothing else.
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands(juce::Array<juce::CommandID>& commands) override { commands.addArray({26, 27}); }
    void getCommandInfo(juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        // ID 26 gets the "Receive all" label and any other ID gets "Write all".
        info.setInfo(id == 26 ? "Receive all" : "Write all", {}, "MIDI", 0);
    }
    bool perform(const InvocationInfo& invocation) override
    {
        // Each performed ID is kept in call order so the test can compare the whole sequence, and
        // returning true reports it as handled.
        performed.add(invocation.commandID);
        return true;
    }

    // The menu bar model is empty because the command side must hand one out but these tests never
    // open a menu.
    juce::StringArray getMenuBarNames() override { return {}; }
    juce::PopupMenu getMenuForIndex(int, const juce::String&) override { return {}; }
    void menuItemSelected(int, int) override {}

    juce::ApplicationCommandManager manager;
    juce::Array<juce::CommandID> performed;
};

// One padding row: the raw display text and the line the display should store for it.
struct PaddingCase
{
    const char* text;
    const char* stored;
};

// Prints only the input text, so a failing row is named by what was padded.
void PrintTo(const PaddingCase& row, std::ostream* out)
{
    *out << "\"" << row.text << "\"";
}
} // namespace

TEST_F(HeaderDisplay, ShowsDashesWithoutACurrentProgram)
{
    HeaderComponent header;
    // With no program both lines show dashes: "Prog ---" has 8 characters and so gets 4 spaces,
    // while the 16 dashes fill the line and get none.
    EXPECT_EQ(header.getDisplay().getLine1(), "    Prog ---");
    EXPECT_EQ(header.getDisplay().getLine2(), "----------------");
}

TEST_F(HeaderDisplay, ShowsTheCurrentLibraryProgramNumberAndTrimmedName)
{
    HeaderComponent header;
    // The leading space is trimmed, which leaves "Fat Bass" with 8 characters and hence four
    // spaces.
    library().program(0).setName(" Fat Bass");
    current().selectLibraryProgram(0);
    // Selection changes reach the header through the message queue, so pending messages run before
    // each check.
    testsupport::pumpMessages();
    // Program index 0 is shown one-based as 001, and index 99 as 100.
    EXPECT_EQ(header.getDisplay().getLine1(), "    Prog 001");
    EXPECT_EQ(header.getDisplay().getLine2(), "    Fat Bass");

    library().program(99).setName("Sixteen char");
    current().selectLibraryProgram(99);
    testsupport::pumpMessages();
    EXPECT_EQ(header.getDisplay().getLine1(), "    Prog 100");
    EXPECT_EQ(header.getDisplay().getLine2(), "  Sixteen char");
}

TEST_F(HeaderDisplay, ShowsAPresetProgramAsPreset)
{
    // Adds one preset so that the preset selection below has something to select.
    p40716_data::DataCenter::getInstance()->presetLibrary().addPreset(p40716_data::PresetData());
    HeaderComponent header;
    current().selectPresetProgram(0, 6);
    testsupport::pumpMessages();
    // Index 6 shows as 007, one-based as for library programs, and "Preset 007" has 10 characters,
    // so it gets three spaces.
    EXPECT_EQ(header.getDisplay().getLine1(), "   Preset 007");
}

TEST_F(HeaderDisplay, FollowsAnEditOfTheCurrentProgram)
{
    HeaderComponent header;
    current().selectLibraryProgram(5);
    testsupport::pumpMessages();
    library().program(5).setName("Renamed");
    // Calling dataChanged directly tests the refresh itself, whatever way a rename is announced.
    header.dataChanged();
    // "Renamed" has 7 characters, half of that rounded up is 4, and so it gets four leading
    // spaces.
    EXPECT_EQ(header.getDisplay().getLine2(), "    Renamed");
}

TEST_F(HeaderDisplay, CarriesTheTwoLibraryButtons)
{
    HeaderComponent header;
    EXPECT_EQ(header.getWriteAllButton().getButtonText(), "WRITE ALL");
    EXPECT_EQ(header.getReceiveAllButton().getButtonText(), "RECEIVE ALL");
    // Both buttons are 80 by 24 at x 579, with the second one 29 pixels below the first.
    EXPECT_EQ(header.getWriteAllButton().getBounds(), juce::Rectangle<int>(579, 8, 80, 24));
    EXPECT_EQ(header.getReceiveAllButton().getBounds(), juce::Rectangle<int>(579, 37, 80, 24));
}

TEST_F(HeaderDisplay, TheButtonsInvokeTheLibraryCommandsOfTheCommandManager)
{
    RecordingCommands commands;
    // Installing the recording side makes the header's buttons invoke commands on its manager.
    p40716_ui::MainWindowCommands::install(&commands);
    {
        // The header lives in an inner scope so that it is destroyed before the command side is
        // uninstalled.
        HeaderComponent header;
        // triggerClick posts the click to the message queue, so the queue is pumped before the
        // next click.
        header.getWriteAllButton().triggerClick();
        testsupport::pumpMessages();
        header.getReceiveAllButton().triggerClick();
        testsupport::pumpMessages();
    }
    p40716_ui::MainWindowCommands::install(nullptr);
    // The two clicks must yield exactly the write-all ID and then the receive-all ID, in click
    // order.
    EXPECT_EQ(commands.performed, (juce::Array<juce::CommandID>{HeaderComponent::writeAllCommand,
                                                                HeaderComponent::receiveAllCommand}));
}

class DisplayPadding : public testing::TestWithParam<PaddingCase>
{
};

TEST_P(DisplayPadding, PutsEightMinusHalfTheLengthOfSpacesInFront)
{
    // The stored line has eight spaces minus half the text length rounded up in front, so "Init
    // Program" with 12 characters gets 2. From 15 characters on that count is zero or negative, so
    // the text is kept as it is, and 17 characters are not cut.
    EXPECT_EQ(ProgramNameDisplayComponent::padDisplayLine(GetParam().text), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Lines, DisplayPadding,
                         testing::Values(PaddingCase{"", "        "}, PaddingCase{"Prog 001", "    Prog 001"},
                                         PaddingCase{"Preset 007", "   Preset 007"},
                                         PaddingCase{"Init Program", "  Init Program"},
                                         PaddingCase{"fifteen chars!!", "fifteen chars!!"},
                                         PaddingCase{"sixteen chars!!!", "sixteen chars!!!"},
                                         PaddingCase{"seventeen chars!!", "seventeen chars!!"}));
