/*
 * Tests that device commands exchange with the virtual quarvel through the communication dialog.
 * Each receive is adopted into the shared library as one undoable step named for the command.
 * Receives cover the whole library, the selected programs and the tuning editor's target. Writes
 * ask first and change nothing on the device when refused. Undoing returns the library to what it
 * held before the receive.
 */
#include "app/p40716/command/DeviceCommands.h"
#include "DeviceCommandsFixture.h"
#include "app/ApplicationUndoManager.h"
#include "app/uistate/EditorPageState.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"
#include "midi/p40716/SysExFormat.h"
#include "midi/p40716/process/MidiCommunicationManager.h"
#include "support/AppStateReset.h"
#include "support/ExchangeRig.h"
#include "support/FakeMidiClock.h"
#include "support/InlineScheduler.h"
#include "support/LibraryRecords.h"
#include "ui/communication/CommunicationDialogRunner.h"

#include <gtest/gtest.h>

// The device commands run their exchanges in the communication dialog against the virtual
// quarvel, and adopt what they received as one undoable step.
namespace
{
using namespace devicecommandstest;
using testsupport::imageOf;

TEST_F(DeviceCommandsTest, ReceiveAllAdoptsTheDevicesLibraryAsOneUndoableStep)
{
    commands().receiveLibrary();

    EXPECT_EQ(imageOf(library().program(0)), imageOf(deviceContents.program(0)));
    EXPECT_EQ(imageOf(library().octave(5)), imageOf(deviceContents.octave(5)));
    EXPECT_EQ(undoDescription(), juce::String("Receive Library"));

    application::ApplicationUndoManager::getInstance()->undo();
    // Undo restores the initial image that the reset state started the library with.
    EXPECT_EQ(library().program(0).getImage(), p40716_data::ProgramData::getInitialImage());
}

TEST_F(DeviceCommandsTest, AFailedReceiveLeavesTheLibraryAndTheHistory)
{
    // With the headless runner and no reply to the dump request, the receive fails without a
    // dialog waiting.
    manager.setRunner(nullptr); // the headless runner: no OK button to press
    p40716_midi::VirtualDeviceFault silence;
    silence.noReply = true;
    rig.device->setFault(p40716_midi::DeviceRequest::ProgramDumpRequest, silence);

    commands().receiveLibrary();

    EXPECT_EQ(library().program(0).getImage(), p40716_data::ProgramData::getInitialImage());
    // A failed receive adds nothing to the history, so there is nothing to undo.
    EXPECT_FALSE(application::ApplicationUndoManager::getInstance()->canUndo());
}

TEST_F(DeviceCommandsTest, ReceiveSelectedProgramsAdoptsOnlyThose)
{
    ui::SelectedProgramStatus::getInstance()->setSelected({3, 77});

    commands().receiveSelectedPrograms();

    EXPECT_EQ(imageOf(library().program(3)), imageOf(deviceContents.program(3)));
    EXPECT_EQ(imageOf(library().program(77)), imageOf(deviceContents.program(77)));
    // Index 4 was not selected and keeps its initial image.
    EXPECT_EQ(library().program(4).getImage(), p40716_data::ProgramData::getInitialImage());
    EXPECT_EQ(undoDescription(), juce::String("Receive Selected Programs"));
}

struct TuningCase
{
    int editTarget;
    const char* transaction;
};

class TuningReceive : public DeviceCommandsTest, public testing::WithParamInterface<TuningCase>
{
};

TEST_P(TuningReceive, ReceivesTheEditorsTargetAndUndoBringsThePreviousTuningBack)
{
    ui::tuningEditorState.editTarget = GetParam().editTarget;
    // Scale 1 and octave 1 get distinct contents first, so the undo has to bring these back rather
    // than the initial ones.
    library().scale(1) = testsupport::distinctScale(91);
    library().octave(1) = testsupport::distinctOctave(91);

    commands().receiveTuning();

    EXPECT_EQ(undoDescription(), juce::String(GetParam().transaction));
    // Targets from 6 up are scales: 7 selects scale 1 and 1 selects octave 1, the same place
    // checked in both branches.
    const bool scale = GetParam().editTarget >= 6;
    EXPECT_EQ(scale ? imageOf(library().scale(1)) : imageOf(library().octave(1)),
              scale ? imageOf(deviceContents.scale(1)) : imageOf(deviceContents.octave(1)));

    application::ApplicationUndoManager::getInstance()->undo();
    EXPECT_EQ(scale ? imageOf(library().scale(1)) : imageOf(library().octave(1)),
              scale ? imageOf(testsupport::distinctScale(91)) : imageOf(testsupport::distinctOctave(91)));
}

INSTANTIATE_TEST_SUITE_P(Targets, TuningReceive,
                         testing::Values(TuningCase{7, "Receive Tune Scale"},
                                         TuningCase{1, "Receive Tune Oct"}));

TEST_F(DeviceCommandsTest, WritingAsksFirstAndWritesNothingWhenRefused)
{
    library().program(0) = testsupport::distinctProgram(50);
    // Refusing the write leaves the device's program 0 as it was; accepting it on the second call
    // writes it.
    interaction.writeConfirmed = false;
    commands().writeLibrary();
    EXPECT_EQ(interaction.writeQuestions, 1);
    EXPECT_EQ(imageOf(rig.device->getProgram(0)), imageOf(deviceContents.program(0)));

    interaction.writeConfirmed = true;
    commands().writeLibrary();
    EXPECT_EQ(imageOf(rig.device->getProgram(0)), imageOf(testsupport::distinctProgram(50)));
}

TEST_F(DeviceCommandsTest, WriteTuningGoesToItsPlaceAndTransmitToTheCurrentProgram)
{
    // Target 6 + 4 is user scale 4, which the write stores in the device's own scale 4.
    ui::tuningEditorState.editTarget = 6 + 4;
    library().scale(4) = testsupport::distinctScale(44);

    commands().writeTuning();
    EXPECT_EQ(imageOf(rig.device->getTuneScale(4)), imageOf(testsupport::distinctScale(44)));

    commands().transmitCurrentTuning();
    // Transmit sends the same scale into the device's current-tuning slot instead of a user place.
    EXPECT_EQ(imageOf(rig.device->getTuneScale(p40716_midi::sysex::kCurrentTuningIndex)),
              imageOf(testsupport::distinctScale(44)));
    // Two questions in total: the write and the transmit each ask once.
    EXPECT_EQ(interaction.writeQuestions, 2);
}
} // namespace
