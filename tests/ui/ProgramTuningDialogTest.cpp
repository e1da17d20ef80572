/*
 * Checks the tuning dialog's label, box, buttons and item list on its own, then runs the
 * edit-tuning command with the scripted presenter. Before each test the two selected programs get
 * different scale sets, so the tests can show that the dialog opens on the first one and changes
 * only that one. The second program's whole data image must stay as it was. The 32 items map onto
 * scale set numbers: the twenty templates come first, then the user scales and octaves from 128.
 */
#include "ScriptedDialogPresenter.h"
#include "TuningDialogTesting.h"
#include "app/ApplicationUndoManager.h"
#include "app/p40716/command/ProgramEditCommands.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"
#include "support/AppStateReset.h"
#include "support/CenterLibrary.h"
#include "ui/command/DialogCommandInteraction.h"
#include "ui/p40716/tuning/ProgramTuningEditComponent.h"

#include <gtest/gtest.h>

// The "Edit Tuning" command with its dialog: the dialog opens on the first selected program's
// microtuning, and only "OK" changes that program, as one undoable step.
namespace
{
using testsupport::ScriptedDialogPresenter;

// A reference dynamic_cast throws std::bad_cast if the presenter shows any other component,
// failing the test.
ProgramTuningEditComponent& asTuningDialog(juce::Component& content)
{
    return dynamic_cast<ProgramTuningEditComponent&>(content);
}

// Reaches a program directly in the shared library, with no undo step, for setup and checks.
p40716_data::ProgramData& program(int index)
{
    return p40716_data::DataCenter::getInstance()->library().program(index);
}

// Programs 5 and 9 of the list are selected; program 5 plays "UserOctave2", program 9 "Pelog".
constexpr int program5 = 4;
constexpr int program9 = 8;
// User entries count from 128 with UserScale1, so UserScale6 is 133, UserOctave1 is 134 and
// UserOctave2 is 135.
constexpr juce::uint8 userOctave2ScaleSet = 135;
constexpr juce::uint8 pelogScaleSet = 7;

class ProgramTuningDialog : public testing::Test
{
protected:
    // The scale sets are written straight into the data, so no undo step exists when a test
    // begins. The OK checks rely on this.
    void SetUp() override
    {
        testsupport::resetApplicationState();
        program(program5).setScaleSet(userOctave2ScaleSet);
        program(program9).setScaleSet(pelogScaleSet);
        ui::SelectedProgramStatus::getInstance()->setSelected({program5, program9});
    }

    void TearDown() override { testsupport::resetApplicationState(); }

    // Runs the command the menu runs, with an interaction whose dialogs are shown through the
    // presenter.
    static void editProgramTuning()
    {
        p40716_menu::DialogCommandInteraction interaction;
        p40716_menu::ProgramEditCommands(interaction).editProgramTuning();
    }
};
} // namespace

TEST_F(ProgramTuningDialog, SaysWhatItChoosesAboveItsBoxWithOkAndCancelBelow)
{
    ProgramTuningEditComponent dialog;
    EXPECT_EQ(dialog.getComboBox().getName(), "new combo box");
    // The box cannot be typed into, so only a listed tuning can be chosen.
    EXPECT_FALSE(dialog.getComboBox().isTextEditable());
    EXPECT_EQ(dialog.getLabel().getText(), "Microtuning of the selected programs:");
    EXPECT_EQ(dialog.getOkButton().getButtonText(), "OK");
    EXPECT_EQ(dialog.getCancelButton().getButtonText(), "Cancel");
    testsupport::expectLabelledChoiceLayout(dialog, dialog.getLabel(), dialog.getComboBox(),
                                            dialog.getOkButton(), dialog.getCancelButton());
}

TEST_F(ProgramTuningDialog, ListsTheTemplatesThenTheUserScalesAndOctaves)
{
    ProgramTuningEditComponent dialog;
    const auto texts = testsupport::itemTextsInIdOrder(dialog.getComboBox());
    ASSERT_EQ(texts.size(), 32);
    EXPECT_EQ(texts[0], "Equal Temp");
    EXPECT_EQ(texts[19], "AFX006");
    // Index 20 onward holds the twelve user entries that follow the twenty templates.
    EXPECT_EQ(texts.joinIntoString(",", 20, 12),
              "UserScale1,UserScale2,UserScale3,UserScale4,UserScale5,UserScale6,"
              "UserOctave1,UserOctave2,UserOctave3,UserOctave4,UserOctave5,UserOctave6");
}

struct OpeningCase
{
    juce::uint8 scaleSet;
    const char* shown;
};

void PrintTo(const OpeningCase& opening, std::ostream* os)
{
    *os << "scale set " << int(opening.scaleSet) << " shows " << opening.shown;
}

class OpeningTunings : public ProgramTuningDialog, public testing::WithParamInterface<OpeningCase>
{
};

INSTANTIATE_TEST_SUITE_P(ProgramTuningDialog, OpeningTunings,
                         testing::Values(OpeningCase{userOctave2ScaleSet, "UserOctave2"},
                                         OpeningCase{6, "Slendro"}, OpeningCase{128, "UserScale1"},
                                         // A scale set without a name in the list shows as the first.
                                         OpeningCase{50, "Equal Temp"}));

TEST_P(OpeningTunings, OpensOnTheFirstSelectedProgramsTuningUnderItsTitle)
{
    // Only program 5's scale set is replaced. Program 9 keeps Pelog, so a dialog that opened on
    // the wrong program would show something else.
    program(program5).setScaleSet(GetParam().scaleSet);
    juce::String shown;
    ScriptedDialogPresenter presenter([&](juce::Component& content)
                                      { shown = asTuningDialog(content).getComboBox().getText(); });
    editProgramTuning();
    EXPECT_EQ(presenter.getLastTitle(), "Edit Tuning");
    EXPECT_EQ(shown, GetParam().shown);
}

// For closeWindow the script clicks neither button, so the dialog ends without OK or Cancel.
enum class Ending
{
    ok,
    cancel,
    closeWindow
};

struct ChoiceCase
{
    const char* picked;
    Ending ending;
    juce::uint8 expectedScaleSet;
};

void PrintTo(const ChoiceCase& choice, std::ostream* os)
{
    // The array follows the enum's order because the enum value indexes it.
    static const char* const endings[] = {"OK", "Cancel", "closing the window"};
    *os << choice.picked << " then " << endings[static_cast<int>(choice.ending)];
}

class TuningChoices : public ProgramTuningDialog, public testing::WithParamInterface<ChoiceCase>
{
};

// The OK cases expect each pick's number: Slendro 6, UserScale1 128, UserOctave6 139 and AFX006
// 19. The Cancel and window-closing cases expect program 5 to keep 135 from setup.
INSTANTIATE_TEST_SUITE_P(ProgramTuningDialog, TuningChoices,
                         testing::Values(ChoiceCase{"Slendro", Ending::ok, 6},
                                         ChoiceCase{"UserScale1", Ending::ok, 128},
                                         ChoiceCase{"UserOctave6", Ending::ok, 139},
                                         ChoiceCase{"AFX006", Ending::ok, 19},
                                         ChoiceCase{"Slendro", Ending::cancel, userOctave2ScaleSet},
                                         ChoiceCase{"UserScale1", Ending::closeWindow, userOctave2ScaleSet}));

TEST_P(TuningChoices, OnlyOkSetsTheFirstSelectedProgramAsOneUndoStep)
{
    const auto& choice = GetParam();
    // The whole image is copied so that a change to any byte of program 9 is caught, not just its
    // scale set.
    const auto program9Before = program(program9).getImage();
    ScriptedDialogPresenter presenter(
        [&](juce::Component& content)
        {
            auto& dialog = asTuningDialog(content);
            testsupport::pickItem(dialog.getComboBox(), choice.picked);
            if (choice.ending == Ending::ok)
                ScriptedDialogPresenter::click(dialog.getOkButton());
            else if (choice.ending == Ending::cancel)
                ScriptedDialogPresenter::click(dialog.getCancelButton());
        });
    editProgramTuning();

    EXPECT_EQ(program(program5).getScaleSet(), choice.expectedScaleSet);
    EXPECT_EQ(program(program9).getImage(), program9Before);
    if (choice.ending != Ending::ok)
    {
        // Without OK, the command must leave nothing to undo.
        EXPECT_FALSE(testsupport::centerUndoManager().canUndo());
        return;
    }
    // OK records the change as one paste of program data. A single undo restores 135 and leaves
    // nothing more to undo, which shows that the change was exactly one step.
    EXPECT_EQ(testsupport::centerUndoManager().getUndoDescription(), "PasteProgramData");
    ASSERT_TRUE(testsupport::centerUndoManager().undo());
    EXPECT_EQ(program(program5).getScaleSet(), userOctave2ScaleSet);
    EXPECT_FALSE(testsupport::centerUndoManager().canUndo());
}
