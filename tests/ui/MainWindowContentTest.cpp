/*
 * Tests the main window content: which dropped file is chosen and opened, when drops are refused,
 * and the layout of header, tabs and status line. It also checks that switching tabs marks the
 * program list as shown, that commands pass through, and that the microtuning background is
 * decoded only when first drawn. A recording opener replaces the real one, so drops can be checked
 * as a list of opened names.
 */
#include "app/p40716/preferences/PreferencesData.h"
#include "app/uistate/EditorPageState.h"
#include "app/uistate/ModalDialogScope.h"
#include "support/AppStateReset.h"
#include "support/MessagePump.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/p40716/mainwindow/MainComponent.h"
#include "ui/p40716/mainwindow/RightPaneComponent.h"

#include <gtest/gtest.h>

using Kind = p40716_ui::DroppedFileChoice::Kind;

namespace
{
// Stands in for the file opener and records each request as its kind followed by the file name.
struct RecordingOpener : p40716_ui::DroppedFileOpener
{
    void openLibrary(const juce::File& file) override { opened.add("library " + file.getFileName()); }
    void loadProgram(const juce::File& file) override { opened.add("program " + file.getFileName()); }
    void importSyx(const juce::File& file) override { opened.add("syx " + file.getFileName()); }
    juce::StringArray opened;
};

class MainContent : public testing::Test
{
protected:
    // The content takes ownership of the opener; the raw pointer stays valid while the content
    // lives, which is for the whole test.
    void SetUp() override
    {
        testsupport::resetApplicationState();
        auto opener = std::make_unique<RecordingOpener>();
        recorder = opener.get();
        content.setDroppedFileOpener(std::move(opener));
    }
    void TearDown() override { testsupport::resetApplicationState(); }

    testsupport::ScopedTemporaryFolder temporary;
    // Members are built in order: the folder, then the preferences stored in it, then the content
    // that uses them.
    p40716_preferences::PreferencesData preferences{temporary.getFolder()};
    MainComponent content{preferences};
    RecordingOpener* recorder = nullptr;
};

// One drop: the file names in drop order, the expected kind and the expected chosen name.
struct ContentDropCase
{
    std::vector<const char*> files;
    Kind kind;
    const char* chosen;
};

void PrintTo(const ContentDropCase& row, std::ostream* out)
{
    *out << "dropped:";
    for (const auto* file : row.files)
        *out << " " << file;
}
} // namespace

class DroppedFiles : public testing::TestWithParam<ContentDropCase>
{
};

TEST_P(DroppedFiles, OnlyTheFirstLibraryOrProgramFileCounts)
{
    juce::StringArray paths;
    // Any folder works, since only the file names decide the choice.
    for (const auto* name : GetParam().files)
        paths.add("/tmp/drop/" + juce::String(name));
    const auto choice = p40716_ui::DroppedFileChoice::fromPaths(paths);
    EXPECT_EQ(choice.kind, GetParam().kind);
    // When nothing is chosen, the file is not checked.
    if (GetParam().kind != Kind::none)
    {
        EXPECT_EQ(choice.file.getFileName(), GetParam().chosen);
    }
}

// The first openable name wins and later ones are ignored, so order decides between a library and
// a program. Other extensions are skipped and case does not matter. A name that is only "qrvllib",
// with no dot, is not a library, and an empty drop gives none.
INSTANTIATE_TEST_SUITE_P(
    Files, DroppedFiles,
    testing::Values(ContentDropCase{{"a.txt", "b.scl", "c.qrvlprog"}, Kind::program, "c.qrvlprog"},
                    ContentDropCase{{"a.qrvllib", "b.qrvlprog"}, Kind::library, "a.qrvllib"},
                    ContentDropCase{{"b.qrvlprog", "a.qrvllib"}, Kind::program, "b.qrvlprog"},
                    ContentDropCase{{"Upper.QRVLLIB"}, Kind::library, "Upper.QRVLLIB"},
                    ContentDropCase{{"a.txt", "bank.syx", "c.qrvllib"}, Kind::syx, "bank.syx"},
                    ContentDropCase{{"a.qrvlpreset", "b.qrvltuns", "qrvllib"}, Kind::none, ""},
                    ContentDropCase{{}, Kind::none, ""}));

TEST_F(MainContent, OpensTheChosenDroppedFile)
{
    const juce::StringArray files{"/tmp/x/a.txt", "/tmp/x/b.txt", "/tmp/x/c.qrvlprog"};
    // Interest is reported because one of the three files can be opened.
    EXPECT_TRUE(content.isInterestedInFileDrag(files));
    content.filesDropped(files, 10, 10);
    EXPECT_EQ(recorder->opened, juce::StringArray{"program c.qrvlprog"});

    // Records build up across drops, so the second drop adds to the first.
    content.filesDropped({"/tmp/x/a.qrvllib", "/tmp/x/b.qrvlprog"}, 10, 10);
    EXPECT_EQ(recorder->opened, (juce::StringArray{"program c.qrvlprog", "library a.qrvllib"}));

    content.filesDropped({"/tmp/x/dump.syx"}, 10, 10);
    EXPECT_EQ(recorder->opened.strings.getLast(), "syx dump.syx");
}

TEST_F(MainContent, RefusesFilesItCannotOpen)
{
    // Neither name has an extension that can be opened.
    EXPECT_FALSE(content.isInterestedInFileDrag({"/tmp/x/a.txt", "/tmp/x/b.scl"}));
    content.filesDropped({"/tmp/x/a.txt"}, 0, 0);
    EXPECT_TRUE(recorder->opened.isEmpty());
}

TEST_F(MainContent, RefusesDropsWhileADialogIsShowing)
{
    ui::ModalDialogScope dialog;
    // Confirms that this scope is the only dialog open, so the refusal below comes from it.
    ASSERT_FALSE(dialog.isDialogAlreadyShowing());
    EXPECT_FALSE(content.isInterestedInFileDrag({"/tmp/x/a.qrvllib"}));
    content.filesDropped({"/tmp/x/a.qrvllib"}, 0, 0);
    EXPECT_TRUE(recorder->opened.isEmpty());
}

TEST_F(MainContent, LaysOutTheHeaderOverTheTwoPagesAndTheStatusLineBelow)
{
    content.setSize(900, 600);
    // At 900 x 600 the header takes the top 75 rows and the status line the bottom 22 from y 578,
    // and the tabs get the 503 rows between them.
    EXPECT_EQ(content.getHeader().getBounds(), juce::Rectangle<int>(0, 0, 900, 75));
    EXPECT_EQ(content.getTabs().getBounds(), juce::Rectangle<int>(0, 75, 900, 525 - 22));
    EXPECT_EQ(content.getStatusLine().getBounds(), juce::Rectangle<int>(0, 578, 900, 22));
    EXPECT_EQ(content.getTabs().getTabNames(), (juce::StringArray{"PROGRAM LIST", "MICROTUNING"}));
    EXPECT_EQ(content.getTabs().getCurrentTabIndex(), 0);
}

TEST_F(MainContent, ReturningToTheProgramListPageMarksItShown)
{
    content.getTabs().setCurrentTabIndex(1);
    // Cleared while page 1 is shown, so only the return to page 0 can set it again.
    ui::programListPageShown = false;
    content.getTabs().setCurrentTabIndex(0);
    // Pumps so that any message posted by the tab change runs before the check.
    testsupport::pumpMessages();
    EXPECT_TRUE(ui::programListPageShown);
}

TEST_F(MainContent, PassesEveryCommandOn)
{
    juce::Array<juce::CommandID> commands;
    content.getAllCommands(commands);
    // The content has no commands of its own and declines ID 26, which leaves it to other targets.
    EXPECT_TRUE(commands.isEmpty());
    EXPECT_FALSE(content.perform(juce::ApplicationCommandTarget::InvocationInfo(26)));
}

// The MICROTUNING page is not shown at start: its background (2160 x 458) is decoded when the
// page is first drawn, not when the window is made.
TEST_F(MainContent, TheMicrotuningBackgroundIsDecodedWhenThePageIsFirstDrawn)
{
    auto* page = dynamic_cast<RightPaneComponent*>(content.getTabs().getTabContentComponent(1));
    ASSERT_NE(page, nullptr);
    content.setSize(790, 560);
    // This snapshot paints the content while page 0 is current, which must not decode the
    // background.
    content.createComponentSnapshot(content.getLocalBounds());
    EXPECT_FALSE(page->getBackground().isDecoded());

    content.getTabs().setCurrentTabIndex(1);
    // Painting with page 1 current is what decodes the background.
    content.createComponentSnapshot(content.getLocalBounds());
    ASSERT_TRUE(page->getBackground().isDecoded());
    EXPECT_EQ(page->getBackground().get().getWidth(), 2160);
}
