/*
 * Checks the undo actions, and the transaction helpers built on them, against the central library.
 * Each test resets the application state first and last, so the library, the undo history and the
 * edited flag start fresh. The size table fixes how many units each action class reports; together
 * with the manager's unit limit and its minimum transaction count, this decides how much history
 * survives. The remaining tests run an edit through a helper such as renameProgram or
 * clearPrograms, then undo or redo it, and check the library, the edited flag and which parts an
 * action leaves alone.
 */
#include "app/ApplicationUndoManager.h"
#include "app/DataEditStatus.h"
#include "app/p40716/EditTransactions.h"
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
#include <memory>

namespace
{
using namespace p40716_action;
using p40716_data::LibraryData;
using p40716_data::ProgramData;

// Reads the global edited flag that undo and redo set and clear.
bool isUndoEdited()
{
    return application::DataEditStatus::getInstance()->isEdited();
}

// Builds an otherwise initial program that carries only the given name.
ProgramData namedUndoProgram(const juce::String& name)
{
    ProgramData program;
    program.setName(name);
    return program;
}

class UndoTest : public ::testing::Test
{
protected:
    // Resetting in TearDown as well keeps a failing test from passing its history or edits on to
    // the next one.
    void SetUp() override { testsupport::resetApplicationState(); }
    void TearDown() override { testsupport::resetApplicationState(); }
};

// Action sizes decide how much history the undo manager keeps.
struct SizeCase
{
    const char* name;
    // A factory rather than an instance, so each case can build two separate actions.
    std::function<std::unique_ptr<juce::UndoableAction>()> make;
    int units;
};

void PrintTo(const SizeCase& row, std::ostream* out)
{
    *out << row.name;
}

class ActionSizeTest : public ::testing::TestWithParam<SizeCase>
{
};

// A library action counts 107,504 units against 996 for a program action, so a few whole-library
// receives use up most of the unit budget.
const SizeCase sizeCases[] = {
    {"SetProgramData", [] { return std::make_unique<SetProgramDataAction>(0, ProgramData()); }, 996},
    {"SetProgramName", [] { return std::make_unique<SetProgramNameAction>(0, "x"); }, 520},
    {"SetProgramTuning", [] { return std::make_unique<SetProgramTuningAction>(0, juce::uint8{3}); }, 502},
    {"InitializeProgramData", [] { return std::make_unique<InitializeProgramDataAction>(0); }, 500},
    {"SetLibraryData", [] { return std::make_unique<SetLibraryDataAction>(LibraryData()); }, 107504},
    {"SetTuneScaleData",
     [] { return std::make_unique<SetTuneScaleDataAction>(0, p40716_data::TuneScaleData()); }, 868},
    {"SetTuneOctData", [] { return std::make_unique<SetTuneOctDataAction>(0, p40716_data::TuneOctData()); },
     180},
    {"SetTuneScaleEdit", [] { return std::make_unique<SetTuneScaleEditAction>(0); }, 820},
    {"SetTuneOctEdit", [] { return std::make_unique<SetTuneOctEditAction>(0); }, 128},
};
} // namespace

TEST_P(ActionSizeTest, sizeInUnitsIsFixedPerClass)
{
    auto action = GetParam().make();
    EXPECT_EQ(GetParam().units, action->getSizeInUnits());
    // The second action from make() is a temporary that lives until the end of this statement,
    // long enough for the merge attempt; nullptr means the two stay separate history entries.
    EXPECT_EQ(nullptr, action->createCoalescedAction(GetParam().make().get())) << "no action merges";
}

INSTANTIATE_TEST_SUITE_P(Actions, ActionSizeTest, ::testing::ValuesIn(sizeCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(UndoTest, undoManagerKeepsTwoMillionUnitsAndAtLeastTwentyTransactions)
{
    EXPECT_EQ(2000000, application::ApplicationUndoManager::maxStoredUnits);
    EXPECT_EQ(20, application::ApplicationUndoManager::minTransactionsKept);
}

// clearPrograms groups the three resets into one transaction, so a single undo restores every name
// and leaves nothing more to undo.
TEST_F(UndoTest, clearingThreeProgramsIsUndoneInOneStep)
{
    const std::vector<int> selection{3, 5, 7};
    for (auto index : selection)
        testsupport::centerLibrary().program(index).setName("Prog " + juce::String(index));

    ASSERT_TRUE(p40716_application::clearPrograms(selection));
    for (auto index : selection)
        EXPECT_EQ(ProgramData::getInitialImage(), testsupport::centerLibrary().program(index).getImage());

    ASSERT_TRUE(testsupport::centerUndoManager().undo());
    // Names are compared after trimEnd, so trailing spaces on the stored name do not count.
    for (auto index : selection)
        EXPECT_EQ("Prog " + juce::String(index),
                  testsupport::centerLibrary().program(index).getName().trimEnd());
    EXPECT_FALSE(testsupport::centerUndoManager().canUndo()) << "the three clears form one transaction";
}

// A cut resets the image to the initial one but keeps the programmer and comment, and undo must
// restore the whole program, name included.
TEST_F(UndoTest, cutThenUndoBringsTheImageBackAndNeverTouchesTheInformation)
{
    auto& program = testsupport::centerLibrary().program(4);
    program.setName("Lead");
    p40716_data::ProgramInformation information;
    information.setProgrammer("Ann");
    information.setComment("warm");
    program.setInformation(information);
    const auto before = program;

    ASSERT_TRUE(p40716_application::cutProgram(4));
    EXPECT_EQ(ProgramData::getInitialImage(), program.getImage());
    EXPECT_EQ(information, program.getInformation()) << "a cut resets the image only";

    ASSERT_TRUE(testsupport::centerUndoManager().undo());
    EXPECT_EQ(before, program);
}

// The first edit on a saved document marks it, undoing every edit clears the mark, and redo sets
// it again.
TEST_F(UndoTest, editOnUneditedDocumentMarksItAndUndoClearsTheMarkAgain)
{
    ASSERT_FALSE(isUndoEdited());
    p40716_application::renameProgram(0, "First");
    EXPECT_TRUE(isUndoEdited());
    p40716_application::renameProgram(1, "Second");
    EXPECT_TRUE(isUndoEdited());

    testsupport::centerUndoManager().undo();
    EXPECT_TRUE(isUndoEdited()) << "the second edit was made on an edited document";
    testsupport::centerUndoManager().undo();
    EXPECT_FALSE(isUndoEdited()) << "every edit undone: back to the saved state";
    testsupport::centerUndoManager().redo();
    EXPECT_TRUE(isUndoEdited());
}

// When the document was already edited before the action, undo leaves the mark set.
TEST_F(UndoTest, undoOfAnEditOnAnAlreadyEditedDocumentKeepsTheMark)
{
    application::DataEditStatus::getInstance()->setEdited();
    p40716_application::setProgramTuning(2, 130);
    testsupport::centerUndoManager().undo();
    EXPECT_TRUE(isUndoEdited());
}

// Redo records the program as it finds it, so the following undo restores the outside name rather
// than the name held before the first rename.
TEST_F(UndoTest, redoRecordsTheThenCurrentStateAsTheOldState)
{
    ASSERT_TRUE(p40716_application::renameProgram(0, "Renamed"));
    testsupport::centerUndoManager().undo();
    ASSERT_EQ(juce::String("Init Program"), testsupport::centerLibrary().program(0).getName());

    // A change that bypasses the undo history between undo and redo.
    testsupport::centerLibrary().program(0).setName("Outside");
    ASSERT_TRUE(testsupport::centerUndoManager().redo());
    EXPECT_EQ(juce::String("Renamed"), testsupport::centerLibrary().program(0).getName().trimEnd());

    testsupport::centerUndoManager().undo();
    EXPECT_EQ(juce::String("Outside"), testsupport::centerLibrary().program(0).getName().trimEnd())
        << "undo after redo must restore the state the redo found";
}

// Each receive i names program 0 "Lib i". By units alone 18 library actions fit, since 18 x
// 107,504 = 1,935,072 while 19 would exceed 2,000,000; the manager keeps 20 anyway, so exactly 20
// undos succeed.
TEST_F(UndoTest, withWholeLibraryActionsTheLastTwentyTransactionsStayUndoable)
{
    constexpr int received = 25;
    for (int i = 0; i < received; ++i)
    {
        LibraryData incoming;
        incoming.program(0).setName("Lib " + juce::String(i));
        ASSERT_TRUE(p40716_application::receiveLibrary(incoming));
    }

    int undone = 0;
    while (testsupport::centerUndoManager().canUndo() && undone < received)
    {
        ASSERT_TRUE(testsupport::centerUndoManager().undo());
        ++undone;
    }
    // 20 x 107,504 units exceed the 2,000,000-unit limit; the minimum of 20 transactions wins.
    EXPECT_EQ(application::ApplicationUndoManager::minTransactionsKept, undone);
    // After 20 of the 25 receives are undone, program 0 holds the state left by receive 4, since
    // 25 - 20 - 1 = 4.
    EXPECT_EQ("Lib " + juce::String(received - undone - 1),
              testsupport::centerLibrary().program(0).getName().trimEnd());
}

// Renaming the caller's program after pasting must not reach the library.
TEST_F(UndoTest, setProgramDataLeavesTheCallersProgramAlone)
{
    auto incoming = namedUndoProgram("Copy");
    ASSERT_TRUE(p40716_application::pasteProgram(9, incoming));
    incoming.setName("Changed");
    EXPECT_EQ(juce::String("Copy"), testsupport::centerLibrary().program(9).getName().trimEnd())
        << "the action keeps its own copy";
}

// loadTuneScale takes the notes of the incoming scale but keeps the texts already stored at scale
// 2, and undo puts key 60 back to semitone 60.
TEST_F(UndoTest, userScaleActionReplacesNotesButKeepsTheScaleTexts)
{
    p40716_data::TuneScaleInformation texts;
    texts.setProgrammer("Bo");
    testsupport::centerLibrary().scale(2).setInformation(texts);
    p40716_data::TuneScaleData incoming;
    incoming.setSemitone(60, 61);
    p40716_data::TuneScaleInformation otherTexts;
    otherTexts.setProgrammer("Someone else");
    incoming.setInformation(otherTexts);

    ASSERT_TRUE(p40716_application::loadTuneScale(2, incoming));
    EXPECT_EQ(61, testsupport::centerLibrary().scale(2).getSemitone(60));
    EXPECT_EQ(texts, testsupport::centerLibrary().scale(2).getInformation());

    testsupport::centerUndoManager().undo();
    EXPECT_EQ(60, testsupport::centerLibrary().scale(2).getSemitone(60));
}
