/*
 * Drives the tuning template dialog through a scripted presenter, comparing the tuning being
 * edited against a template's image built straight from the template data. Each pick in the combo
 * box applies the template immediately as its own step on the center undo manager; Cancel takes
 * back the dialog's picks, while OK or closing the window keeps them. A separate fixture opens
 * in-process device ports and installs a live transmission so that picks are checked to arrive in
 * the device's current program.
 */
#include "ScriptedDialogPresenter.h"
#include "TuningDialogTesting.h"
#include "app/ApplicationUndoManager.h"
#include "app/p40716/DeviceLiveTransmission.h"
#include "app/uistate/EditorPageState.h"
#include "data/p40716/TuningTemplates.h"
#include "midi/p40716/process/MidiCommunicationManager.h"
#include "support/AppStateReset.h"
#include "support/CenterLibrary.h"
#include "support/ExchangeRig.h"
#include "support/FakeMidiClock.h"
#include "support/InlineScheduler.h"
#include "support/MessagePump.h"
#include "support/WaitUntil.h"
#include "ui/p40716/tuning/TuningDialogCommands.h"
#include "ui/p40716/tuning/TuningTemplateComponent.h"

#include <gtest/gtest.h>

// The template dialog as the "Load Tuning Template" command shows it: each pick loads the
// template into the tuning being edited at once, as its own undoable step, and reaches the
// device's current program while the MICROTUNING page is shown.
namespace
{
using testsupport::ScriptedDialogPresenter;

TuningTemplateComponent& asTemplateDialog(juce::Component& content)
{
    return dynamic_cast<TuningTemplateComponent&>(content);
}

// Edit target numbers passed to chooseTuningTarget; isScaleTarget decides whether a target holds
// octave or scale data.
constexpr int userOctave2 = 1;
constexpr int userScale3 = 8;

// The template's contents as a user octave or user scale holds them.
juce::MemoryBlock templateImage(int editTarget, int templateIndex)
{
    if (testsupport::isScaleTarget(editTarget))
    {
        p40716_data::TuneScaleData scale;
        p40716_data::TuningTemplates::applyToScale(templateIndex, scale);
        return testsupport::imageOf(scale);
    }
    p40716_data::TuneOctData octave;
    p40716_data::TuningTemplates::applyToOctave(templateIndex, octave);
    return testsupport::imageOf(octave);
}

class TuningTemplateDialog : public testing::Test
{
protected:
    void SetUp() override { testsupport::resetApplicationState(); }
    void TearDown() override { testsupport::resetApplicationState(); }

    // Runs the command; the dialog picks the templates one after the other, then "OK".
    static void pickInDialog(const juce::StringArray& templates)
    {
        ScriptedDialogPresenter presenter(
            [&](juce::Component& content)
            {
                for (const auto& name : templates)
                    testsupport::pickItem(asTemplateDialog(content).getComboBox(), name);
                ScriptedDialogPresenter::click(asTemplateDialog(content).getOkButton());
            });
        p40716_ui::showTuningTemplateDialog();
        ASSERT_EQ(presenter.getShowCount(), 1);
        EXPECT_TRUE(presenter.wasEndedByAnswer());
    }
};
} // namespace

TEST_F(TuningTemplateDialog, SaysWhatItLoadsAboveItsBoxWithOkAndCancelBelow)
{
    TuningTemplateComponent dialog;
    auto& box = dialog.getComboBox();
    EXPECT_EQ(box.getName(), "new combo box");
    EXPECT_FALSE(box.isTextEditable());
    EXPECT_EQ(box.getJustificationType().getFlags(), juce::Justification::centredLeft);
    EXPECT_EQ(box.getTextWhenNoChoicesAvailable(), "(no choices)");
    EXPECT_EQ(dialog.getLabel().getText(), "Template to load into the tuning being edited:");
    EXPECT_EQ(dialog.getOkButton().getButtonText(), "OK");
    EXPECT_EQ(dialog.getCancelButton().getButtonText(), "Cancel");
    testsupport::expectLabelledChoiceLayout(dialog, dialog.getLabel(), box, dialog.getOkButton(),
                                            dialog.getCancelButton());
}

TEST_F(TuningTemplateDialog, CancelTakesBackEveryPickOfTheDialogAndNothingBefore)
{
    testsupport::chooseTuningTarget(userOctave2);
    // An edit before the dialog stays.
    pickInDialog({"Pelog"});
    const auto before = testsupport::tuningImage(userOctave2);
    // Index 7 is Pelog's position in the dialog's list, counted from 0 with Equal Temp as 0.
    ASSERT_EQ(before, templateImage(userOctave2, 7));

    ScriptedDialogPresenter presenter(
        [&](juce::Component& content)
        {
            for (const auto* name : {"Reverse", "Equal Temp"})
                testsupport::pickItem(asTemplateDialog(content).getComboBox(), name);
            ScriptedDialogPresenter::click(asTemplateDialog(content).getCancelButton());
        });
    p40716_ui::showTuningTemplateDialog();
    ASSERT_EQ(presenter.getShowCount(), 1);
    EXPECT_TRUE(presenter.wasEndedByAnswer());

    // Cancel restores the image as it was after the earlier pick, so only the two picks made in
    // this dialog are taken back.
    EXPECT_EQ(testsupport::tuningImage(userOctave2), before);
    ASSERT_TRUE(testsupport::centerUndoManager().canUndo())
        << "the pick before the dialog was taken back too";
    // Exactly one step remains, the earlier Pelog pick: one undo succeeds, then nothing is left to
    // undo.
    ASSERT_TRUE(testsupport::centerUndoManager().undo());
    EXPECT_FALSE(testsupport::centerUndoManager().canUndo());
}

TEST_F(TuningTemplateDialog, ListsTheTwentyTemplatesInTheDevicesOrder)
{
    TuningTemplateComponent dialog;
    EXPECT_EQ(testsupport::itemTextsInIdOrder(dialog.getComboBox()),
              juce::StringArray({"Equal Temp", "Pure Major",  "Pure Minor",  "Pythagorean", "Werckmeister",
                                 "kirnberger", "Slendro",     "Pelog",       "Ionian",      "Dorian",
                                 "Aelian",     "Major Penta", "Minor Penta", "Reverse",     "AFX001",
                                 "AFX002",     "AFX003",      "AFX004",      "AFX005",      "AFX006"}));
}

TEST_F(TuningTemplateDialog, OpensUnderItsTitleWithNothingSelected)
{
    // Sentinel values that no shown dialog yields, so a script that never ran fails the checks
    // below.
    int shownId = -1;
    juce::String shownText = "unread";
    ScriptedDialogPresenter presenter(
        [&](juce::Component& content)
        {
            shownId = asTemplateDialog(content).getComboBox().getSelectedId();
            shownText = asTemplateDialog(content).getComboBox().getText();
        });
    p40716_ui::showTuningTemplateDialog();
    EXPECT_EQ(presenter.getLastTitle(), "Load Tuning Template");
    // Id 0 means the combo box has no selected item.
    EXPECT_EQ(shownId, 0);
    EXPECT_EQ(shownText, "");
}

TEST_F(TuningTemplateDialog, EachPickIsItsOwnUndoStep)
{
    testsupport::chooseTuningTarget(userOctave2);
    const auto before = testsupport::tuningImage(userOctave2);

    pickInDialog({"Reverse", "Equal Temp"});

    // After picking Reverse (index 13) and then Equal Temp (index 0), the target holds Equal Temp;
    // two undos walk back through Reverse to the original.
    EXPECT_EQ(testsupport::tuningImage(userOctave2), templateImage(userOctave2, 0));
    ASSERT_TRUE(testsupport::centerUndoManager().undo());
    EXPECT_EQ(testsupport::tuningImage(userOctave2), templateImage(userOctave2, 13));
    ASSERT_TRUE(testsupport::centerUndoManager().undo());
    EXPECT_EQ(testsupport::tuningImage(userOctave2), before);
    EXPECT_FALSE(testsupport::centerUndoManager().canUndo());
}

struct TemplatePick
{
    int editTarget;
    const char* templateName;
    int templateIndex;
};

void PrintTo(const TemplatePick& pick, std::ostream* os)
{
    *os << pick.templateName << " into tuning target " << pick.editTarget;
}

class TemplatePicks : public TuningTemplateDialog, public testing::WithParamInterface<TemplatePick>
{
};

// Each index is the template's position in the listed order: Pythagorean 3, Pelog 7, AFX002 15.
INSTANTIATE_TEST_SUITE_P(TuningTemplateDialog, TemplatePicks,
                         testing::Values(TemplatePick{userOctave2, "Pythagorean", 3},
                                         TemplatePick{userScale3, "Pelog", 7},
                                         TemplatePick{userOctave2, "AFX002", 15}));

TEST_P(TemplatePicks, APickChangesTheTargetWhileTheDialogIsOpenAndUndoRestoresIt)
{
    const auto& pick = GetParam();
    testsupport::chooseTuningTarget(pick.editTarget);
    const auto before = testsupport::tuningImage(pick.editTarget);
    // The template must differ from the target's starting contents, or the change and the undo
    // could not be seen.
    ASSERT_NE(before, templateImage(pick.editTarget, pick.templateIndex));

    juce::MemoryBlock whileOpen;
    // The script does not click OK, so the dialog is closed without an answer; the pick must
    // survive that.
    ScriptedDialogPresenter presenter(
        [&](juce::Component& content)
        {
            testsupport::pickItem(asTemplateDialog(content).getComboBox(), pick.templateName);
            whileOpen = testsupport::tuningImage(pick.editTarget);
        });
    p40716_ui::showTuningTemplateDialog();

    EXPECT_EQ(whileOpen, templateImage(pick.editTarget, pick.templateIndex));
    EXPECT_EQ(testsupport::tuningImage(pick.editTarget), whileOpen)
        << "closing the window keeps the template";
    ASSERT_TRUE(testsupport::centerUndoManager().undo());
    EXPECT_EQ(testsupport::tuningImage(pick.editTarget), before);
}

// Sends live edits the way the application does: into the device's current program.
class LiveTransmissionToDevice
{
public:
    explicit LiveTransmissionToDevice(p40716_midi::MidiCommunicationManager& manager) : live(manager)
    {
        p40716_application::LiveTransmission::install(&live);
    }
    ~LiveTransmissionToDevice() { p40716_application::LiveTransmission::install(nullptr); }

private:
    p40716_application::DeviceLiveTransmission live;
};

class LiveTemplatePicks : public TemplatePicks
{
protected:
    void SetUp() override
    {
        TemplatePicks::SetUp();
        // The ports are opened after the base reset, which would otherwise undo the setup.
        ASSERT_TRUE(rig.deviceManager->openPorts());
        // The reset above left the live transmission silent and the program list shown.
        live = std::make_unique<LiveTransmissionToDevice>(*manager);
        ui::programListPageShown = false;
    }

    void TearDown() override
    {
        // Removed in this order: the live transmission refers to the manager, and both go before
        // the base reset runs.
        live.reset();
        manager.reset();
        TemplatePicks::TearDown();
    }

    // The device's current program's scale or octave, as the target's kind says.
    juce::MemoryBlock deviceCurrentTuning(int editTarget) const
    {
        // The program index the rig's device reads the current program's tuning from.
        constexpr int currentProgramIndex = 0x7F;
        return testsupport::isScaleTarget(editTarget)
                   ? testsupport::imageOf(rig.device->getTuneScale(currentProgramIndex))
                   : testsupport::imageOf(rig.device->getTuneOct(currentProgramIndex));
    }

    // Declared before the rig, which uses them, so they are built first and destroyed last.
    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    testsupport::ExchangeRig rig{scheduler, clock};
    std::unique_ptr<p40716_midi::MidiCommunicationManager> manager =
        std::make_unique<p40716_midi::MidiCommunicationManager>(*rig.deviceManager);
    std::unique_ptr<LiveTransmissionToDevice> live;
};

INSTANTIATE_TEST_SUITE_P(TuningTemplateDialog, LiveTemplatePicks,
                         testing::Values(TemplatePick{userOctave2, "Reverse", 13},
                                         TemplatePick{userScale3, "Slendro", 6}));

TEST_P(LiveTemplatePicks, APickReachesTheDevicesCurrentProgramOnTheMicrotuningPage)
{
    const auto& pick = GetParam();
    testsupport::chooseTuningTarget(pick.editTarget);
    const auto expected = templateImage(pick.editTarget, pick.templateIndex);
    // The device must start with different contents, or the wait below would succeed without any
    // transmission.
    ASSERT_NE(deviceCurrentTuning(pick.editTarget), expected);

    ScriptedDialogPresenter presenter(
        [&](juce::Component& content)
        { testsupport::pickItem(asTemplateDialog(content).getComboBox(), pick.templateName); });
    p40716_ui::showTuningTemplateDialog();

    EXPECT_TRUE(testsupport::waitUntil(
        [&]
        {
            // Each poll delivers one message, letting the queued transmission run through the
            // inline scheduler until the device's current program matches or waitUntil gives up.
            testsupport::pumpMessages(1);
            return deviceCurrentTuning(pick.editTarget) == expected;
        }));
}
