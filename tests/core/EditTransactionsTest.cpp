/*
 * Runs every edit helper through one check: it must change the center library, leave one undo
 * transaction named as the table says, holding the given number of actions, each of the given
 * type, and mark the document edited. Undo must restore the library and clear the mark with
 * nothing left to undo, and redo must bring back both. SetUp resets the application state and
 * renames every program, so that cutting and clearing programs change something.
 */
#include "app/p40716/EditTransactions.h"
#include "app/ApplicationUndoManager.h"
#include "app/DataEditStatus.h"
#include "app/p40716/CurrentTuneOctData.h"
#include "app/p40716/CurrentTuneScaleData.h"
#include "app/p40716/action/InitializeProgramDataAction.h"
#include "app/p40716/action/SetLibraryDataAction.h"
#include "app/p40716/action/SetProgramDataAction.h"
#include "app/p40716/action/SetProgramNameAction.h"
#include "app/p40716/action/SetProgramTuningAction.h"
#include "app/p40716/action/SetTuneOctDataAction.h"
#include "app/p40716/action/SetTuneOctEditAction.h"
#include "app/p40716/action/SetTuneScaleDataAction.h"
#include "app/p40716/action/SetTuneScaleEditAction.h"
#include "data/p40716/DataCenter.h"
#include "support/AppStateReset.h"
#include "support/CenterLibrary.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

namespace
{
using namespace p40716_application;
using p40716_data::LibraryData;
using p40716_data::ProgramData;

ProgramData namedProgram(const juce::String& name)
{
    ProgramData program;
    program.setName(name);
    return program;
}

// The rows that load or receive this scale rely on it differing from what the library holds, since
// the test requires the library to change.
p40716_data::TuneScaleData raisedScale()
{
    p40716_data::TuneScaleData scale;
    scale.setFraction(64, 4096);
    return scale;
}

p40716_data::TuneOctData raisedOctave()
{
    p40716_data::TuneOctData octave;
    octave.setFraction(3, 4096);
    return octave;
}

// Every transaction of the edit table: the helper that makes it, the exact name it must carry
// in the undo history and the actions it must hold.
struct TransactionCase
{
    // The undo description the helper must leave; with spaces removed it is also the test's name.
    const char* name;
    // Performs the edit and reports whether it was made; a false return fails the test before any
    // check.
    std::function<bool()> make;
    // How many actions the transaction holds, one per program, scale or octave written.
    int actions;
    const std::type_info* actionType;
};

// Lets gtest print a failing row by its name.
void PrintTo(const TransactionCase& row, std::ostream* out)
{
    *out << row.name;
}

// Two programs for slots 20 and 21, so every ProgramWrite row expects two actions.
std::vector<ProgramPlacement> twoPlacements()
{
    return {{20, namedProgram("Moved A")}, {21, namedProgram("Moved B")}};
}

const TransactionCase transactionCases[] = {
    {"PasteProgramName", [] { return renameProgram(0, "Renamed"); }, 1,
     &typeid(p40716_action::SetProgramNameAction)},
    {"PasteProgramData", [] { return pasteProgram(1, namedProgram("Pasted")); }, 1,
     &typeid(p40716_action::SetProgramDataAction)},
    {"PasteProgramTuning", [] { return setProgramTuning(2, 131); }, 1,
     &typeid(p40716_action::SetProgramTuningAction)},
    {"CutProgramData", [] { return cutProgram(3); }, 1, &typeid(p40716_action::InitializeProgramDataAction)},
    {"ClearProgramData",
     [] {
         // Three slots, so three InitializeProgramDataAction in one transaction.
         return clearPrograms({4, 6, 8});
     },
     3, &typeid(p40716_action::InitializeProgramDataAction)},
    {"LoadProgram", [] { return loadProgram(5, namedProgram("Loaded")); }, 1,
     &typeid(p40716_action::SetProgramDataAction)},
    {"LoadTuneScale", [] { return loadTuneScale(1, raisedScale()); }, 1,
     &typeid(p40716_action::SetTuneScaleDataAction)},
    {"LoadTuneOct", [] { return loadTuneOct(1, raisedOctave()); }, 1,
     &typeid(p40716_action::SetTuneOctDataAction)},
    {"Receive Library",
     []
     {
         LibraryData incoming;
         // Only program 50 is changed, which is enough to make the library differ from the "Before
         // 50" set in SetUp.
         incoming.program(50).setName("Received");
         return receiveLibrary(incoming);
     },
     1, &typeid(p40716_action::SetLibraryDataAction)},
    {"Receive Selected Programs",
     [] { return writePrograms(ProgramWrite::receiveSelectedPrograms, twoPlacements()); }, 2,
     &typeid(p40716_action::SetProgramDataAction)},
    {"Receive Tune Scale", [] { return receiveTuneScale(3, raisedScale()); }, 1,
     &typeid(p40716_action::SetTuneScaleDataAction)},
    {"Receive Tune Oct", [] { return receiveTuneOct(3, raisedOctave()); }, 1,
     &typeid(p40716_action::SetTuneOctDataAction)},
    {"PasteTuneScale",
     []
     {
         // Changes the current tune scale first, so that storing it into slot 0 changes the
         // library.
         p40716_data::CurrentTuneScaleData::getInstance()->setDisplayedCents(60, -20);
         return storeTuneScaleEdit(0);
     },
     1, &typeid(p40716_action::SetTuneScaleEditAction)},
    {"PasteTuneOct",
     []
     {
         p40716_data::CurrentTuneOctData::getInstance()->setDisplayedCents(4, 25);
         return storeTuneOctEdit(0);
     },
     1, &typeid(p40716_action::SetTuneOctEditAction)},
    {"DragInsert", [] { return writePrograms(ProgramWrite::dragInsert, twoPlacements()); }, 2,
     &typeid(p40716_action::SetProgramDataAction)},
    {"DragCopy", [] { return writePrograms(ProgramWrite::dragCopy, twoPlacements()); }, 2,
     &typeid(p40716_action::SetProgramDataAction)},
    {"DropPreset", [] { return writePrograms(ProgramWrite::dropPreset, twoPlacements()); }, 2,
     &typeid(p40716_action::SetProgramDataAction)},
    {"DragCopyPreset", [] { return writePrograms(ProgramWrite::dragCopyPreset, twoPlacements()); }, 2,
     &typeid(p40716_action::SetProgramDataAction)},
};

class EditTransactionTest : public ::testing::TestWithParam<TransactionCase>
{
protected:
    void SetUp() override
    {
        testsupport::resetApplicationState();
        // Programs that differ from the initial one, so that cut and clear change something.
        for (int i = 0; i < LibraryData::numPrograms; ++i)
            testsupport::centerLibrary().program(i).setName("Before " + juce::String(i));
    }
    void TearDown() override { testsupport::resetApplicationState(); }
};
} // namespace

TEST_P(EditTransactionTest, makesOneNamedTransactionThatUndoAndRedoTakeAsAWhole)
{
    const auto& c = GetParam();
    const LibraryData before = testsupport::centerLibrary();

    ASSERT_TRUE(c.make());
    const LibraryData after = testsupport::centerLibrary();
    // Without a change, the undo and redo checks below would pass trivially.
    EXPECT_NE(before, after);
    EXPECT_EQ(juce::String(c.name), testsupport::centerUndoManager().getUndoDescription());
    EXPECT_TRUE(application::DataEditStatus::getInstance()->isEdited());

    juce::Array<const juce::UndoableAction*> actions;
    testsupport::centerUndoManager().getActionsInCurrentTransaction(actions);
    ASSERT_EQ(c.actions, actions.size());
    for (const auto* action : actions)
        EXPECT_EQ(*c.actionType, typeid(*action));

    ASSERT_TRUE(testsupport::centerUndoManager().undo());
    EXPECT_EQ(before, testsupport::centerLibrary());
    EXPECT_FALSE(application::DataEditStatus::getInstance()->isEdited());
    // The reset left an empty history, so undoing this one transaction must leave nothing more to
    // undo.
    EXPECT_FALSE(testsupport::centerUndoManager().canUndo());

    ASSERT_TRUE(testsupport::centerUndoManager().redo());
    EXPECT_EQ(after, testsupport::centerLibrary());
    EXPECT_TRUE(application::DataEditStatus::getInstance()->isEdited());
}

// The row name without spaces, since gtest names allow only letters, digits and underscores:
// "Receive Library" becomes "ReceiveLibrary".
INSTANTIATE_TEST_SUITE_P(TransactionTable, EditTransactionTest, ::testing::ValuesIn(transactionCases),
                         [](const auto& testInfo)
                         { return juce::String(testInfo.param.name).removeCharacters(" ").toStdString(); });
