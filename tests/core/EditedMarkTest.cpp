/*
 * Walks scripted sequences of open, new, edit, save, undo and redo, and after each step checks the
 * edited flag against the value the script expects. The fixture writes a library file into a
 * temporary folder before each case, and every step acts on the app-wide undo manager and document
 * state, which are reset before and after. The cases pin down that the flag is false exactly at
 * the point where the library was last opened, made new or saved.
 */
#include "app/ApplicationUndoManager.h"
#include "app/DataEditStatus.h"
#include "app/p40716/EditTransactions.h"
#include "app/p40716/command/CommandInteraction.h"
#include "app/p40716/command/DocumentCommands.h"
#include "app/p40716/file/FileAccessProcessor.h"
#include "file/p40716/LibraryFileWriter.h"
#include "support/AppStateReset.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

#include <vector>

// The edited mark ("*") follows the undo history: the document is edited exactly when the
// library differs from where it was last saved, opened or made new, whichever way Undo and
// Redo took it there.
namespace
{
enum class Step
{
    open,
    newLibrary,
    editA,
    editB,
    save,
    undo,
    redo
};

struct StepAndMark
{
    Step step;
    bool editedAfter;
};

struct MarkCase
{
    const char* name;
    std::vector<StepAndMark> steps;
};

void PrintTo(const MarkCase& c, std::ostream* os)
{
    *os << c.name;
}

class EditedMark : public testing::TestWithParam<MarkCase>
{
protected:
    // Writes a file with four distinct programs, so that opening it has real content to load.
    EditedMark()
    {
        testsupport::resetApplicationState();
        libraryFile = folder.getFolder().getChildFile("bank.qrvllib");
        p40716_file::LibraryFileWriter(testsupport::distinctLibrary(4)).write(libraryFile);
    }
    ~EditedMark() override { testsupport::resetApplicationState(); }

    void run(Step step)
    {
        // A new processor for each step, rooted in the temporary folder; reading and writing
        // report 0 on success.
        p40716_application::FileAccessProcessor access(folder.getFolder());
        auto& undoManager = *application::ApplicationUndoManager::getInstance();
        switch (step)
        {
        case Step::open:
            ASSERT_EQ(access.readLibrary(libraryFile), 0);
            break;
        case Step::newLibrary:
            p40716_menu::DocumentCommands(p40716_menu::CommandInteraction::installed(), folder.getFolder())
                .newLibrary();
            break;
        case Step::editA:
            // The two edits rename different programs, 3 and 7, so each is its own undoable
            // change.
            ASSERT_TRUE(p40716_application::renameProgram(3, "Edit A"));
            break;
        case Step::editB:
            ASSERT_TRUE(p40716_application::renameProgram(7, "Edit B"));
            break;
        case Step::save:
            ASSERT_EQ(access.writeLibrary(libraryFile), 0);
            break;
        case Step::undo:
            ASSERT_TRUE(undoManager.undo());
            break;
        case Step::redo:
            ASSERT_TRUE(undoManager.redo());
            break;
        }
    }

    testsupport::ScopedTemporaryFolder folder;
    juce::File libraryFile;
};

TEST_P(EditedMark, FollowsWhetherTheLibraryDiffersFromItsSavedPoint)
{
    const auto& steps = GetParam().steps;
    for (size_t i = 0; i < steps.size(); ++i)
    {
        run(steps[i].step);
        EXPECT_EQ(application::DataEditStatus::getInstance()->isEdited(), steps[i].editedAfter)
            << "after step " << i + 1;
    }
}

using S = Step;
// In NewEditSaveEditUndoUndo, saving after edit A makes that state the saved point, so undoing
// edit B returns to it (false), a further undo leaves it (true) and redo returns (false). In
// SaveUndoThenANewEdit, edit B drops the redo branch that held the saved point, so undoing B still
// leaves the document edited.
const MarkCase markCases[] = {
    {"OpenEditSaveUndoRedo",
     {{S::open, false}, {S::editA, true}, {S::save, false}, {S::undo, true}, {S::redo, false}}},
    {"NewEditSaveEditUndoUndo",
     {{S::newLibrary, false},
      {S::editA, true},
      {S::save, false},
      {S::editB, true},
      {S::undo, false},
      {S::undo, true},
      {S::redo, false}}},
    {"OpenEditUndo", {{S::open, false}, {S::editA, true}, {S::undo, false}, {S::redo, true}}},
    {"SaveUndoThenANewEditLeavesTheSavedPointBehind",
     {{S::open, false},
      {S::editA, true},
      {S::save, false},
      {S::undo, true},
      {S::editB, true},
      {S::undo, true}}},
    {"OpenAfterSaveUndoStartsFromTheOpenedFile",
     {{S::open, false}, {S::editA, true}, {S::save, false}, {S::undo, true}, {S::open, false}}},
};

// Each case runs under its own name from the table.
INSTANTIATE_TEST_SUITE_P(Document, EditedMark, testing::ValuesIn(markCases),
                         [](const testing::TestParamInfo<MarkCase>& testCase)
                         { return std::string(testCase.param.name); });
} // namespace
