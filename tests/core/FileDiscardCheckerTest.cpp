/*
 * Tests FileDiscardChecker, which asks whether unsaved edits should be saved before they are
 * discarded. A scripted FileDiscardInteraction takes the place of the dialog and the save and
 * records what it was asked. The global DataEditStatus decides whether a question is asked at all,
 * and ModalDialogState shows whether a modal dialog counts as open. A table maps each answer and
 * save outcome to goOn, stop or unexpectedAnswer, with the questions and saves expected; two
 * further tests cover a dialog that is already open and a checker with no installed interaction.
 */
#include "app/FileDiscardChecker.h"
#include "app/DataEditStatus.h"
#include "app/uistate/ModalDialogScope.h"
#include "app/uistate/ModalDialogState.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
using application::FileDiscardChecker;
using application::FileDiscardInteraction;

// Answers the question with a fixed value and records what the check asked for.
struct ScriptedInteraction : FileDiscardInteraction
{
    int askYesNoCancel(const juce::String& titleKey, const juce::String& messageKey) override
    {
        ++questions;
        askedTitleKey = titleKey;
        askedMessageKey = messageKey;
        // Records the modal flag at the moment of asking, so the test can show that the question
        // is asked inside the checker's dialog scope.
        dialogFlagWhileAsking = ui::ModalDialogState::getInstance()->isShowing();
        return answer;
    }
    bool save() override
    {
        ++saves;
        // Records the modal flag during the save, so the test can show that the save runs only
        // once the dialog scope has ended.
        dialogFlagWhileSaving = ui::ModalDialogState::getInstance()->isShowing();
        return saveSucceeds;
    }

    int answer = cancel;
    bool saveSucceeds = true;
    int questions = 0;
    int saves = 0;
    juce::String askedTitleKey, askedMessageKey;
    bool dialogFlagWhileAsking = false;
    // Starts true, so the expectation that no dialog shows during a save passes only if a save is
    // actually seen without one.
    bool dialogFlagWhileSaving = true;
};

struct DiscardCase
{
    const char* name;
    bool edited;
    int answer;
    bool saveSucceeds;
    int expectedResult;
    int expectedQuestions;
    int expectedSaves;
};

void PrintTo(const DiscardCase& row, std::ostream* out)
{
    *out << row.name;
}

class FileDiscardCheckerTest : public ::testing::TestWithParam<DiscardCase>
{
protected:
    // The edited flag belongs to a global singleton, so each case sets it explicitly instead of
    // inheriting the previous case's state.
    void SetUp() override
    {
        auto* status = application::DataEditStatus::getInstance();
        if (GetParam().edited)
            status->setEdited();
        else
            status->clearEdited();
    }
    // Leaves the flag cleared for later tests and delivers pending messages before the next test
    // begins.
    void TearDown() override
    {
        application::DataEditStatus::getInstance()->clearEdited();
        testsupport::pumpMessages();
    }
};

constexpr int yes = FileDiscardInteraction::yes;
constexpr int no = FileDiscardInteraction::no;
constexpr int cancel = FileDiscardInteraction::cancel;

// Columns: whether there are edits, the scripted answer, whether the save succeeds, the expected
// result, and the number of questions and saves expected. The last row answers 7, a value that is
// none of yes, no or cancel.
const DiscardCase discardCases[] = {
    {"nothingUnsavedAsksNothing", false, cancel, true, FileDiscardChecker::goOn, 0, 0},
    {"yesAndSavedGoesOn", true, yes, true, FileDiscardChecker::goOn, 1, 1},
    {"yesButSaveCancelledOrFailedStops", true, yes, false, FileDiscardChecker::stop, 1, 1},
    {"noDiscardsAndGoesOn", true, no, true, FileDiscardChecker::goOn, 1, 0},
    {"cancelOrClosingStops", true, cancel, true, FileDiscardChecker::stop, 1, 0},
    {"unknownAnswerGivesTwo", true, 7, true, FileDiscardChecker::unexpectedAnswer, 1, 0},
};
} // namespace

TEST_P(FileDiscardCheckerTest, answerDecidesTheResult)
{
    const auto& c = GetParam();
    ScriptedInteraction interaction;
    interaction.answer = c.answer;
    interaction.saveSucceeds = c.saveSucceeds;

    EXPECT_EQ(c.expectedResult, FileDiscardChecker(interaction).check());
    EXPECT_EQ(c.expectedQuestions, interaction.questions);
    EXPECT_EQ(c.expectedSaves, interaction.saves);
    EXPECT_FALSE(ui::ModalDialogState::getInstance()->isShowing()) << "the check must leave its scope";
    if (c.expectedQuestions > 0)
    {
        EXPECT_EQ(juce::String("FileDiscardCheckTitle"), interaction.askedTitleKey);
        EXPECT_EQ(juce::String("FileDiscardCheckMessage"), interaction.askedMessageKey);
        EXPECT_TRUE(interaction.dialogFlagWhileAsking) << "the box counts as a modal dialog";
    }
    if (c.expectedSaves > 0)
    {
        EXPECT_FALSE(interaction.dialogFlagWhileSaving) << "save runs after the box has closed";
    }
}

// The name generator lists each case in the test output under its row's name.
INSTANTIATE_TEST_SUITE_P(Answers, FileDiscardCheckerTest, ::testing::ValuesIn(discardCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(FileDiscardChecker, aDialogAlreadyShowingCountsAsCancel)
{
    application::DataEditStatus::getInstance()->setEdited();
    ScriptedInteraction interaction;
    interaction.answer = no;
    {
        // While another dialog's scope is open, the check stops without asking, even though the
        // scripted answer is no, and leaves that dialog's flag set.
        ui::ModalDialogScope otherDialog;
        EXPECT_EQ(FileDiscardChecker::stop, FileDiscardChecker(interaction).check());
        EXPECT_TRUE(ui::ModalDialogState::getInstance()->isShowing())
            << "the other dialog's flag must survive the check";
    }
    EXPECT_EQ(0, interaction.questions);
    application::DataEditStatus::getInstance()->clearEdited();
    testsupport::pumpMessages();
}

TEST(FileDiscardChecker, withoutAnInstalledInteractionUnsavedEditsAreKept)
{
    application::DataEditStatus::getInstance()->setEdited();
    // With no interaction installed, a default-constructed checker stops, so unsaved edits are
    // kept; once an interaction is installed, the same default checker asks it.
    FileDiscardInteraction::install(nullptr);
    EXPECT_EQ(FileDiscardChecker::stop, FileDiscardChecker().check());

    ScriptedInteraction interaction;
    interaction.answer = no;
    FileDiscardInteraction::install(&interaction);
    EXPECT_EQ(FileDiscardChecker::goOn, FileDiscardChecker().check());
    EXPECT_EQ(1, interaction.questions);
    // Uninstalls the interaction before it goes out of scope, so no later checker uses it.
    FileDiscardInteraction::install(nullptr);

    application::DataEditStatus::getInstance()->clearEdited();
    testsupport::pumpMessages();
}
