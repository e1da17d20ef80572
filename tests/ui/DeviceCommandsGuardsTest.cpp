/*
 * Tests what the device commands add around an exchange: a backup before writing, a read-back
 * after it, and the status line text with its tooltip. It also covers the unsaved-edits question
 * before "Receive all" and the comparison window. A parameterised fixture crosses four write kinds
 * with the backup and verify preferences. Another fixture installs a scripted discard question and
 * drives each answer. The remaining tests inject device faults (no reply, a wrong stored byte) or
 * a file blocking the backup folder, and read the shared ExchangeStatus singleton for the
 * resulting line.
 */
#include "DeviceCommandsFixture.h"
#include "app/DataEditStatus.h"
#include "app/FileDiscardInteraction.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/report/ExchangeStatus.h"
#include "app/uistate/EditorPageState.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/ProgramFileReader.h"
#include "file/p40716/TuneOctFileReader.h"
#include "file/p40716/TuneScaleFileReader.h"
#include "support/LibraryRecords.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/p40716/mainwindow/ExchangeStatusLine.h"

// What the device commands add to an exchange: the backup before a write and the read-back
// after it as the preferences say, the line about the exchange in the main window's status
// line, the question before "Receive all" replaces unsaved edits, and the comparison.
namespace
{
using namespace devicecommandstest;
using p40716_data::ComparisonStatus;
using testsupport::imageOf;
namespace keys = p40716_preferences::keys;

p40716_application::ExchangeStatus& status()
{
    // The status singleton outlives each test; resetApplicationState in the fixture clears it
    // between tests.
    return *p40716_application::ExchangeStatus::getInstance();
}

enum class WriteKind
{
    all,
    programs,
    scale,
    octave
};

// One row of the write matrix; name becomes the test's suffix, and backup and verify set the two
// preferences.
struct GuardCase
{
    const char* name;
    WriteKind kind;
    bool backup;
    bool verify;
};

class WriteWithGuards : public DeviceCommandsTest, public testing::WithParamInterface<GuardCase>
{
protected:
    WriteWithGuards()
    {
        // A library distinct from the device's, so a write visibly changes the device and the
        // backup differs from what was written.
        library() = testsupport::distinctLibrary(9);
        preferences.setBool(keys::backupBeforeWriting, GetParam().backup);
        preferences.setBool(keys::verifyAfterWriting, GetParam().verify);
    }

    void write()
    {
        switch (GetParam().kind)
        {
        case WriteKind::all:
            commands().writeLibrary();
            break;
        case WriteKind::programs:
            // Indexes 3 and 77, that is places 4 and 78; index 4 stays unselected and is checked
            // as untouched.
            ui::SelectedProgramStatus::getInstance()->setSelected({3, 77});
            commands().writeSelectedPrograms();
            break;
        case WriteKind::scale:
            // Targets from 6 up are scales, so 6 + 4 selects user scale 4.
            ui::tuningEditorState.editTarget = 6 + 4;
            commands().writeTuning();
            break;
        case WriteKind::octave:
            // Below 6 the target is an octave: 2 selects user octave 2.
            ui::tuningEditorState.editTarget = 2;
            commands().writeTuning();
            break;
        }
    }

    // The record files the backups hold, also in a write's own folder; not the folder's manifest.
    juce::Array<juce::File> backupFiles() const
    {
        // Searches recursively, because a multi-program backup sits in a subfolder; the "*.qrvl*"
        // pattern keeps the folder's manifest out.
        return p40716_menu::DeviceCommands::backupFolder(preferences)
            .findChildFiles(juce::File::findFiles, true, "*.qrvl*", juce::File::FollowSymlinks::no);
    }

    // The backup holds what the device held before the write, place by place.
    void expectBackupOfTheDeviceBefore() const
    {
        auto files = backupFiles();
        // Sorting puts "Program 004" before "Program 078", so the indexes used below are stable.
        files.sort();
        switch (GetParam().kind)
        {
        case WriteKind::all:
        {
            ASSERT_EQ(files.size(), 1);
            EXPECT_TRUE(files[0].getFileName().endsWith(" Write all.qrvllib")) << files[0].getFileName();
            p40716_data::LibraryData kept;
            // The readers return 0 on success; a failing read stops this case before comparing.
            ASSERT_EQ(p40716_file::LibraryFileReader(kept).read(files[0]), 0);
            // Every program is compared; octave 5 stands for the tuning tables.
            for (int i = 0; i < p40716_data::LibraryData::numPrograms; ++i)
                EXPECT_EQ(imageOf(kept.program(i)), imageOf(deviceContents.program(i))) << i;
            EXPECT_EQ(imageOf(kept.octave(5)), imageOf(deviceContents.octave(5)));
            break;
        }
        case WriteKind::programs:
        {
            // One write of two programs: one folder holding a file each.
            ASSERT_EQ(files.size(), 2);
            EXPECT_EQ(files[0].getFileName(), "Program 004.qrvlprog");
            EXPECT_EQ(files[1].getFileName(), "Program 078.qrvlprog");
            EXPECT_EQ(files[0].getParentDirectory(), files[1].getParentDirectory());
            // The subfolder's name ends with the count of programs written.
            EXPECT_TRUE(files[0].getParentDirectory().getFileName().endsWith(" 2 programs"))
                << files[0].getParentDirectory().getFileName();
            p40716_data::ProgramData kept;
            ASSERT_EQ(p40716_file::ProgramFileReader(kept).read(files[1]), 0);
            // files[1] is place 78, so it must hold the device's original index 77.
            EXPECT_EQ(imageOf(kept), imageOf(deviceContents.program(77)));
            break;
        }
        case WriteKind::scale:
        {
            ASSERT_EQ(files.size(), 1);
            p40716_data::TuneScaleData kept;
            ASSERT_EQ(p40716_file::TuneScaleFileReader(kept).read(files[0]), 0);
            // The scale write at target 6 + 4 backed up the device's scale 4 as it was before.
            EXPECT_EQ(imageOf(kept), imageOf(deviceContents.scale(4)));
            break;
        }
        case WriteKind::octave:
        {
            ASSERT_EQ(files.size(), 1);
            p40716_data::TuneOctData kept;
            ASSERT_EQ(p40716_file::TuneOctFileReader(kept).read(files[0]), 0);
            EXPECT_EQ(imageOf(kept), imageOf(deviceContents.octave(2)));
            break;
        }
        }
    }

    void expectTheDeviceHoldsTheLibrary() const
    {
        const auto device = rig.readDevice();
        switch (GetParam().kind)
        {
        case WriteKind::all:
            // Program 99 is the last of the 100, and scale 5 checks that the tuning tables were
            // written too.
            EXPECT_EQ(imageOf(device.program(99)), imageOf(library().program(99)));
            EXPECT_EQ(imageOf(device.scale(5)), imageOf(library().scale(5)));
            break;
        case WriteKind::programs:
            EXPECT_EQ(imageOf(device.program(77)), imageOf(library().program(77)));
            // Index 4 was not selected, so the device keeps its own program there.
            EXPECT_EQ(imageOf(device.program(4)), imageOf(deviceContents.program(4)));
            break;
        case WriteKind::scale:
            EXPECT_EQ(imageOf(device.scale(4)), imageOf(library().scale(4)));
            break;
        case WriteKind::octave:
            EXPECT_EQ(imageOf(device.octave(2)), imageOf(library().octave(2)));
            break;
        }
    }
};

TEST_P(WriteWithGuards, KeepsTheBackupAndVerifiesAsThePreferencesSay)
{
    write();

    // Exactly one write question, whatever the guards: a backup or verify does not ask again.
    EXPECT_EQ(interaction.writeQuestions, 1);
    expectTheDeviceHoldsTheLibrary();
    if (GetParam().backup)
        expectBackupOfTheDeviceBefore();
    else
        EXPECT_TRUE(backupFiles().isEmpty());

    EXPECT_FALSE(status().isFailure());
    const auto line = status().getText();
    EXPECT_TRUE(line.startsWith("Wrote ")) << line;
    // "; verified" appears only when the preference asked for a read-back.
    EXPECT_EQ(line.contains("; verified"), GetParam().verify) << line;
    // The line names the backup, its tooltip has the whole path.
    EXPECT_EQ(line.contains("; backup in "), GetParam().backup) << line;
    // The full text adds a line with the backup's path, which begins with the backup folder's full
    // path whenever a backup was kept.
    EXPECT_EQ(status().getFullText().contains(
                  "\n" + p40716_menu::DeviceCommands::backupFolder(preferences).getFullPathName()),
              GetParam().backup)
        << status().getFullText();
}

// Eight rows covering all four kinds with backup on and off and verify on and off; not every
// combination is listed.
INSTANTIATE_TEST_SUITE_P(Writes, WriteWithGuards,
                         testing::Values(GuardCase{"allBackedUp", WriteKind::all, true, false},
                                         GuardCase{"allBackedUpAndVerified", WriteKind::all, true, true},
                                         GuardCase{"allPlain", WriteKind::all, false, false},
                                         GuardCase{"programsBackedUp", WriteKind::programs, true, false},
                                         GuardCase{"programsVerified", WriteKind::programs, false, true},
                                         GuardCase{"scaleBackedUpAndVerified", WriteKind::scale, true, true},
                                         GuardCase{"octaveBackedUp", WriteKind::octave, true, false},
                                         GuardCase{"octavePlain", WriteKind::octave, false, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// No preference is set here, so this shows the defaults: backup on and verify off.
TEST_F(DeviceCommandsTest, ByDefaultAWriteIsBackedUpAndNotVerified)
{
    ui::SelectedProgramStatus::getInstance()->setSelected({41});
    commands().writeSelectedPrograms();

    // The search is not recursive: a one-program backup is written straight into the folder, not
    // into a subfolder as two programs are.
    const auto files =
        p40716_menu::DeviceCommands::backupFolder(preferences)
            .findChildFiles(juce::File::findFiles, false, "*.qrvlprog", juce::File::FollowSymlinks::no);
    ASSERT_EQ(files.size(), 1);
    // The default backup folder is "Backups" beside the settings in the temporary folder.
    EXPECT_EQ(temporary.getFolder().getChildFile("Backups"), files[0].getParentDirectory());
    EXPECT_TRUE(status().getText().startsWith("Wrote 1 program in ")) << status().getText();
    // The line names the file; its tooltip has the whole path.
    EXPECT_TRUE(status().getText().endsWith("; backup in " + files[0].getFileName())) << status().getText();
    EXPECT_TRUE(status().getFullText().endsWith("\n" + files[0].getFullPathName())) << status().getFullText();
}

TEST_F(DeviceCommandsTest, AVerifyThatFindsAnotherByteStoredIsAFailureNamingTheProgram)
{
    // The headless runner lets the failing exchange finish without a dialog button being pressed.
    manager.setRunner(nullptr); // the headless runner: no OK button to press
    preferences.setBool(keys::verifyAfterWriting, true);
    library() = testsupport::distinctLibrary(9);
    p40716_midi::VirtualDeviceFault wrongByte;
    // Only one program dump is answered with a stored byte that differs, so the verify finds just
    // the first program.
    wrongByte.storeDifferentByteAt = 100;
    wrongByte.remainingAnswers = 1;
    rig.device->setFault(p40716_midi::DeviceRequest::ProgramDump, wrongByte);

    commands().writeLibrary();

    EXPECT_TRUE(status().isFailure());
    const auto line = status().getText();
    EXPECT_TRUE(line.startsWith("Write Library Data failed after ")) << line;
    EXPECT_TRUE(line.contains("The quarvel holds other data than was written.")) << line;
    // Places are named from 1, so the first program appears as Program 1.
    EXPECT_TRUE(line.contains("Differing: Program 1")) << line;
    // The backup was kept before the write and is named.
    EXPECT_TRUE(line.contains("; backup in ")) << line;
}

// The write went through; only reading it back failed: the line must not call it a failed write.
TEST_F(DeviceCommandsTest, AReadBackThatFailsAfterTheWriteSaysTheQuarvelWasWritten)
{
    manager.setRunner(nullptr);
    // With the backup off, the failure below can only come from the read-back.
    preferences.setBool(keys::backupBeforeWriting, false);
    preferences.setBool(keys::verifyAfterWriting, true);
    library() = testsupport::distinctLibrary(9);
    p40716_midi::VirtualDeviceFault silence;
    silence.noReply = true;
    // Octave dump requests go unanswered, so the read-back times out after the programs were
    // already written.
    rig.device->setFault(p40716_midi::DeviceRequest::TuneOctDumpRequest, silence);

    commands().writeLibrary();

    // Program 0 on the device now matches the library, which shows the write itself succeeded.
    EXPECT_EQ(imageOf(rig.device->getProgram(0)), imageOf(library().program(0)));
    EXPECT_TRUE(status().isFailure());
    const auto line = status().getText();
    EXPECT_TRUE(line.startsWith("Write Library Data in ")) << line;
    EXPECT_TRUE(
        line.contains(": written; verify failed: the quarvel could not be read back. Reading back: Timeout."))
        << line;
    // "failed after" is the wording for a write that failed; it must not appear when only
    // verification failed.
    EXPECT_FALSE(line.contains("failed after")) << line;
}

TEST_F(DeviceCommandsTest, ABackupThatCannotBeKeptWritesNothingAndSaysWhy)
{
    manager.setRunner(nullptr);
    // A file where the folder should be.
    ASSERT_TRUE(temporary.getFolder().getChildFile("Backups").replaceWithText("in the way"));
    library() = testsupport::distinctLibrary(9);

    commands().writeLibrary();

    // The device still holds its original program 0: nothing is written when the backup cannot be
    // kept.
    EXPECT_EQ(imageOf(rig.device->getProgram(0)), imageOf(deviceContents.program(0)));
    EXPECT_TRUE(status().isFailure());
    EXPECT_TRUE(status().getText().contains("Nothing was written.")) << status().getText();
}

// The status line at the bottom of the main window.
TEST_F(DeviceCommandsTest, TheStatusLineSaysWhatTheReceiveDidAndHowLongItTook)
{
    // The line is built before the exchange and shows the status the exchange sets.
    p40716_ui::ExchangeStatusLine line;
    commands().receiveLibrary();

    const auto text = line.getLabel().getText();
    // A full receive counts 100 programs, 6 user scales and 6 user octaves; the duration in
    // seconds comes last.
    EXPECT_TRUE(text.startsWith("Received 100 programs, 6 user scales and 6 user octaves in ")) << text;
    EXPECT_TRUE(text.endsWith(" s")) << text;
    EXPECT_EQ(line.getLabel().findColour(juce::Label::textColourId), juce::Colour(ui::palette::menuText));

    ui::SelectedProgramStatus::getInstance()->setSelected({3});
    commands().receiveSelectedPrograms();
    // A later exchange replaces the line; "program" is singular for one.
    EXPECT_TRUE(line.getLabel().getText().startsWith("Received 1 program in ")) << line.getLabel().getText();
}

TEST_F(DeviceCommandsTest, AfterAFailedExchangeTheStatusLineShowsTheFailureUntilTheNext)
{
    manager.setRunner(nullptr);
    p40716_ui::ExchangeStatusLine line;
    p40716_midi::VirtualDeviceFault silence;
    silence.noReply = true;
    rig.device->setFault(p40716_midi::DeviceRequest::ProgramDumpRequest, silence);

    commands().receiveLibrary();

    const auto text = line.getLabel().getText();
    EXPECT_TRUE(text.startsWith("Receive Library Data failed after ")) << text;
    // The failure line carries the manager's outcome message, which must not be empty for this
    // check to mean anything.
    EXPECT_TRUE(text.contains(manager.getLastOutcome().message)) << text;
    EXPECT_FALSE(manager.getLastOutcome().message.isEmpty());
    // The accent colour marks a failure; success uses menuText.
    EXPECT_EQ(line.getLabel().findColour(juce::Label::textColourId), juce::Colour(ui::palette::accent));

    rig.device->clearFaults();
    // Target 1 is below 6, so this receives one user octave, and the line and its colour return to
    // normal.
    ui::tuningEditorState.editTarget = 1;
    commands().receiveTuning();
    EXPECT_TRUE(line.getLabel().getText().startsWith("Received 1 user octave in "))
        << line.getLabel().getText();
    EXPECT_EQ(line.getLabel().findColour(juce::Label::textColourId), juce::Colour(ui::palette::menuText));
}

// "Receive all" over unsaved edits asks the question Open asks.
class GuardDiscardQuestion : public application::FileDiscardInteraction
{
public:
    int askYesNoCancel(const juce::String& titleKey, const juce::String& messageKey) override
    {
        // Records both keys together so the test can check which question was asked.
        asked.add(titleKey + " " + messageKey);
        return answer;
    }
    bool save() override
    {
        ++saves;
        // Counts each save and reports saveWorks, letting a case simulate a save that fails.
        return saveWorks;
    }

    // Fields are set per case before the receive; cancel is only a starting value.
    int answer = cancel;
    bool saveWorks = true;
    juce::StringArray asked;
    int saves = 0;
};

// One answer scenario: the state set up (edited, answer, saveWorks) and what must follow (asked,
// saves, received).
struct QuestionCase
{
    const char* name;
    bool edited;
    int answer;
    bool saveWorks;
    bool asked;
    int saves;
    bool received;
};

class ReceiveAllQuestion : public DeviceCommandsTest, public testing::WithParamInterface<QuestionCase>
{
protected:
    // Installed for the test and uninstalled in the destructor, before the member it points to is
    // destroyed.
    ReceiveAllQuestion() { application::FileDiscardInteraction::install(&question); }
    ~ReceiveAllQuestion() override { application::FileDiscardInteraction::install(nullptr); }

    GuardDiscardQuestion question;
};

TEST_P(ReceiveAllQuestion, AsksAsOpenDoesBeforeUnsavedEditsAreReplaced)
{
    if (GetParam().edited)
        application::DataEditStatus::getInstance()->setEdited();
    question.answer = GetParam().answer;
    question.saveWorks = GetParam().saveWorks;
    // A marker: if no exchange runs, the status keeps this text.
    status().set("before", false);

    commands().receiveLibrary();

    EXPECT_EQ(question.asked.size(), GetParam().asked ? 1 : 0);
    if (GetParam().asked)
    {
        EXPECT_EQ(question.asked[0], "FileDiscardCheckTitle FileDiscardCheckMessage");
    }
    EXPECT_EQ(question.saves, GetParam().saves);
    // Program 0 matching the device's is the sign that the receive ran and was adopted.
    EXPECT_EQ(imageOf(library().program(0)) == imageOf(deviceContents.program(0)), GetParam().received);
    // No exchange ran when the user stopped it: the line stays.
    EXPECT_EQ(status().getText() == "before", !GetParam().received);
}

using Answer = application::FileDiscardInteraction;
// With nothing unsaved, no question is asked and the cancel answer is never used. A failed save
// stops the receive just as cancel does, while "no" receives without saving.
INSTANTIATE_TEST_SUITE_P(Answers, ReceiveAllQuestion,
                         testing::Values(QuestionCase{"nothingUnsaved", false, Answer::cancel, true, false, 0,
                                                      true},
                                         QuestionCase{"save", true, Answer::yes, true, true, 1, true},
                                         QuestionCase{"saveFails", true, Answer::yes, false, true, 1, false},
                                         QuestionCase{"dontSave", true, Answer::no, true, true, 0, true},
                                         QuestionCase{"cancel", true, Answer::cancel, true, true, 0, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// "Compare with quarvel…" receives into a library of its own and leaves the document alone.
TEST_F(DeviceCommandsTest, CompareListsEveryPlaceAndLeavesTheDocumentAlone)
{
    // Starts equal to the device, then makes three program changes and one scale change against
    // it.
    library() = deviceContents;
    library().program(4).setName("CHANGED");
    // The device's program 10 is the document's program 31; its own 10 is something else.
    library().program(9) = testsupport::distinctProgram(77);
    // Index 30 (place 31) now holds the device's index 9, so the comparison reports device place
    // 10 as moved to place 31.
    library().program(30) = deviceContents.program(9);
    library().scale(2) = testsupport::distinctScale(5);
    // A copy taken so the test can show the compare leaves the document untouched.
    const auto before = library();

    commands().compareWithDevice();

    ASSERT_EQ(interaction.shownComparisons.size(), 1u);
    const auto& comparison = interaction.shownComparisons[0];
    ASSERT_EQ(comparison.programs.size(), 100u);
    EXPECT_EQ(comparison.programs[4].status, ComparisonStatus::changed);
    EXPECT_EQ(comparison.programs[4].differences,
              std::vector<p40716_data::ProgramDifference>{p40716_data::ProgramDifference::name});
    EXPECT_EQ(comparison.programs[9].status, ComparisonStatus::moved);
    // sameAs counts places from 1: 31 is index 30.
    EXPECT_EQ(comparison.programs[9].sameAs, 31);
    EXPECT_EQ(comparison.programs[0].status, ComparisonStatus::same);
    EXPECT_EQ(comparison.scales[2].status, ComparisonStatus::changed);
    EXPECT_EQ(comparison.octaves[5].status, ComparisonStatus::same);

    for (int i = 0; i < p40716_data::LibraryData::numPrograms; ++i)
        EXPECT_EQ(imageOf(library().program(i)), imageOf(before.program(i))) << i;
    // No undo step and no edited flag: comparing receives into a separate library.
    EXPECT_FALSE(application::ApplicationUndoManager::getInstance()->canUndo());
    EXPECT_FALSE(application::DataEditStatus::getInstance()->isEdited());

    const auto line = status().getText();
    EXPECT_TRUE(
        line.startsWith("Compared 100 programs, 6 user scales and 6 user octaves with the quarvel in "))
        << line;
    // Three programs differ (indexes 4, 9 and 30) and one user scale.
    EXPECT_TRUE(line.endsWith(": differing: 3 programs and 1 user scale")) << line;
}

TEST_F(DeviceCommandsTest, ACompareThatFailsShowsNoWindow)
{
    manager.setRunner(nullptr);
    p40716_midi::VirtualDeviceFault silence;
    silence.noReply = true;
    rig.device->setFault(p40716_midi::DeviceRequest::ProgramDumpRequest, silence);

    commands().compareWithDevice();

    // No reply to the program dump request means the comparison never finishes, so no window is
    // shown and the status shows a failure.
    EXPECT_TRUE(interaction.shownComparisons.empty());
    EXPECT_TRUE(status().isFailure());
}
} // namespace
