/*
 * Tests File > Open Backup from start to finish. Backups are kept in a temporary folder with a
 * fixed clock, and the chooser dialog is driven through a scripted presenter.
 * FileDialogProcessor::openBackup either puts a backup's contents back into the center library or
 * opens it as an untitled document. The tests also check that saving afterwards leaves each backup
 * file byte for byte unchanged and refuses a target inside the backup folder. The fixture resets
 * application state before and after each test, because the undo history and the last saved file
 * are reached through getInstance and outlive a single test.
 */
#include "ScriptedDialogPresenter.h"
#include "ScriptedFileDialogs.h"
#include "app/ApplicationUndoManager.h"
#include "app/LastSavedFileStatus.h"
#include "app/p40716/EditTransactions.h"
#include "app/p40716/backup/BackupFolder.h"
#include "data/p40716/DataCenter.h"
#include "support/AppStateReset.h"
#include "support/CenterLibrary.h"
#include "support/ExchangeRig.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/command/DialogCommandInteraction.h"
#include "ui/file/FileDialogProcessor.h"
#include "ui/p40716/dialog/BackupChooserComponent.h"
#include "ui/p40716/mainwindow/MainWindowTitle.h"

#include <gtest/gtest.h>

// File > "Open Backup": the list of the newest backups, and what opening one does.
namespace
{
using p40716_application::BackupFolder;
using p40716_data::DeviceMemoryItems;
using testsupport::imageOf;
using testsupport::ScriptedDialogPresenter;

class OpenBackup : public testing::Test
{
protected:
    // Resetting in both the constructor and the destructor means a failing test cannot leave state
    // behind for the next one.
    OpenBackup() { testsupport::resetApplicationState(); }
    ~OpenBackup() override { testsupport::resetApplicationState(); }

    // Keeps a backup made at the given minute past noon.
    juce::File keep(int minute, const DeviceMemoryItems& items)
    {
        // A new BackupFolder on each call, with a clock fixed at the given minute, so a later
        // minute sorts as newer; juce::Time counts months from zero, so month 11 shows as the
        // twelfth month in listed times and names.
        BackupFolder backups(folder(), [minute] { return juce::Time(2026, 11, 13, 12, minute, 0, 0, true); });
        EXPECT_TRUE(backups.keepBackup(items, kept).wasOk());
        // The first file of the backup just kept; for a write of several programs its parent is
        // the backup's own folder, which AWriteOfSeveralProgramsGoesBackToItsPlaces opens.
        return backups.getLastKept().getFirst();
    }

    juce::File folder() const { return temporary.getFolder().getChildFile("Backups"); }

    // Works on a preset folder beside the backups, as the application's sit beside its settings.
    p40716_application::FileDialogProcessor processor()
    {
        // Built on the scripted dialogs, so every chooser shown and every message given is
        // recorded in dialogs instead of appearing on screen.
        return p40716_application::FileDialogProcessor(
            dialogs,
            p40716_application::FileAccessProcessor(temporary.getFolder().getChildFile("Preset Data")));
    }

    // A program file of `program` put into the backup folder under `name`, as a person might.
    juce::File handNamed(const juce::String& name)
    {
        // The bytes come from a real program backup, so only the file name can make opening fail;
        // the call to keep also leaves that minute-1 backup in the folder.
        EXPECT_TRUE(folder().createDirectory().wasOk());
        const auto target = folder().getChildFile(name);
        juce::MemoryBlock bytes;
        EXPECT_TRUE(keep(1, DeviceMemoryItems::programList({3})).loadFileAsData(bytes));
        EXPECT_TRUE(target.replaceWithData(bytes.getData(), bytes.getSize()));
        return target;
    }

    testsupport::ScopedTemporaryFolder temporary;
    testsupport::ScriptedFileDialogs dialogs;
    // The library data every backup in these tests is taken from; after opening a backup, the
    // center library is compared against it.
    const p40716_data::LibraryData kept = testsupport::distinctLibrary(6);
};

TEST_F(OpenBackup, ListsTheNewestFirstWithTimeAndWhatAndGivesTheChosenOne)
{
    const auto older = keep(1, DeviceMemoryItems::everything());
    const auto newer = keep(2, DeviceMemoryItems::programList({41}));

    ScriptedDialogPresenter presenter(
        [](juce::Component& content)
        {
            auto& chooser = dynamic_cast<BackupChooserComponent&>(content);
            // Row 0 is the newest backup and is selected when the chooser opens; program index 41
            // is listed as Program 042, so the listed numbers count from one.
            ASSERT_EQ(chooser.getEntries().size(), 2u);
            EXPECT_EQ(chooser.getEntries()[0].what, "Program 042");
            EXPECT_EQ(BackupChooserComponent::timeText(chooser.getEntries()[0].time), "2026-12-13 12:02:00");
            EXPECT_EQ(chooser.getEntries()[1].what, "Write all");
            EXPECT_EQ(chooser.getList().getSelectedRow(), 0);
            // Choosing the second row before clicking Open must return the older backup's file
            // instead of the newest, which is selected by default.
            chooser.getList().selectRow(1);
            ScriptedDialogPresenter::click(chooser.getOpenButton());
        });
    const auto chosen = p40716_menu::DialogCommandInteraction().chooseBackup(folder());

    EXPECT_EQ(presenter.getLastTitle(), "Open Backup");
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, older);
    EXPECT_NE(*chosen, newer);
}

TEST_F(OpenBackup, WithoutBackupsTheListSaysWhereTheyWouldBeAndOpensNothing)
{
    ScriptedDialogPresenter presenter(
        [this](juce::Component& content)
        {
            auto& chooser = dynamic_cast<BackupChooserComponent&>(content);
            EXPECT_EQ(chooser.getHeading().getText(),
                      "No backups yet in " + folder().getFullPathName() + ".");
            // With no backups the Open button is disabled, so only Cancel can end the dialog and
            // nothing is chosen.
            EXPECT_FALSE(chooser.getOpenButton().isEnabled());
            ScriptedDialogPresenter::click(chooser.getCancelButton());
        });
    EXPECT_FALSE(p40716_menu::DialogCommandInteraction().chooseBackup(folder()).has_value());
}

TEST_F(OpenBackup, AProgramOrTuningBackupGoesBackToItsOwnPlace)
{
    const auto program = keep(1, DeviceMemoryItems::programList({41}));
    const auto scale = keep(2, DeviceMemoryItems::userScale(3));
    const auto octave = keep(3, DeviceMemoryItems::userOctave(5));

    // A default processor is enough here because opening these backups asks nothing of the user.
    p40716_application::FileDialogProcessor files;
    EXPECT_TRUE(files.openBackup(program));
    EXPECT_TRUE(files.openBackup(scale));
    EXPECT_TRUE(files.openBackup(octave));

    EXPECT_EQ(imageOf(testsupport::centerLibrary().program(41)), imageOf(kept.program(41)));
    // Slot 40 still holds the initial program, so only the slot named in the backup was written.
    EXPECT_EQ(testsupport::centerLibrary().program(40).getImage(),
              p40716_data::ProgramData::getInitialImage());
    EXPECT_EQ(imageOf(testsupport::centerLibrary().scale(3)), imageOf(kept.scale(3)));
    EXPECT_EQ(imageOf(testsupport::centerLibrary().octave(5)), imageOf(kept.octave(5)));
}

TEST_F(OpenBackup, ALibraryBackupBecomesAnUntitledDocumentNamingTheBackup)
{
    const auto everything = keep(1, DeviceMemoryItems::everything());

    EXPECT_TRUE(p40716_application::FileDialogProcessor().openBackup(everything));

    EXPECT_EQ(imageOf(testsupport::centerLibrary().program(99)), imageOf(kept.program(99)));
    // A whole-library backup opens as an untitled document: there is no last saved file, and the
    // title names the backup by its file name, whose time uses dashes where the chooser uses
    // colons.
    EXPECT_FALSE(application::LastSavedFileStatus::getInstance()->hasFile());
    EXPECT_EQ(p40716_ui::buildMainWindowTitle(),
              "quarvel Sound Librarian - Untitled (from backup 2026-12-13 12-01-00 Write all)");
}

// Open a library backup, edit, save: Save asks for a name, and the backup stays as it was.
TEST_F(OpenBackup, SavingAnOpenedLibraryBackupAsksForANameAndLeavesTheBackupAlone)
{
    const auto everything = keep(1, DeviceMemoryItems::everything());
    juce::MemoryBlock before;
    ASSERT_TRUE(everything.loadFileAsData(before));
    // Opened through processor(), so the later Save uses the scripted chooser.
    ASSERT_TRUE(processor().openBackup(everything));
    ASSERT_TRUE(p40716_application::renameProgram(4, "Edited"));
    dialogs.chosenFile = temporary.getFolder().getChildFile("mine.qrvllib");

    // The opened backup gives Save no file to write to, so exactly one chooser is shown; the
    // chosen file becomes the last saved file, and the backup's bytes must equal those read before
    // opening.
    EXPECT_TRUE(processor().save());

    EXPECT_EQ(dialogs.choosers.size(), 1);
    EXPECT_TRUE(dialogs.chosenFile.existsAsFile());
    EXPECT_EQ(application::LastSavedFileStatus::getInstance()->getFile(), dialogs.chosenFile);
    juce::MemoryBlock after;
    ASSERT_TRUE(everything.loadFileAsData(after));
    EXPECT_EQ(after, before);
}

// Even a backup opened with File > Open is not saved back into the backups.
TEST_F(OpenBackup, SavingADocumentWhoseFileIsABackupAsksForANameElsewhere)
{
    const auto everything = keep(1, DeviceMemoryItems::everything());
    // Makes the backup itself the document's file, as opening it with File > Open would.
    application::LastSavedFileStatus::getInstance()->setFile(everything);
    juce::MemoryBlock before;
    ASSERT_TRUE(everything.loadFileAsData(before));
    ASSERT_TRUE(p40716_application::renameProgram(4, "Edited"));
    dialogs.chosenFile = folder().getChildFile("in the backups.qrvllib");

    // Save still asks for a name; a target inside the backup folder is refused with one message
    // and false, and the file is not created.
    EXPECT_FALSE(processor().save());

    EXPECT_EQ(dialogs.choosers.size(), 1);
    EXPECT_EQ(
        dialogs.messages,
        juce::StringArray("Error: Backups stay as they were kept. Please save outside the backup folder."));
    EXPECT_FALSE(dialogs.chosenFile.exists());
    juce::MemoryBlock after;
    ASSERT_TRUE(everything.loadFileAsData(after));
    EXPECT_EQ(after, before);
}

TEST_F(OpenBackup, AWriteOfSeveralProgramsGoesBackToItsPlaces)
{
    const auto write = keep(1, DeviceMemoryItems::programList({41, 7}));
    ASSERT_TRUE(write.getParentDirectory().isDirectory());

    // A write of several programs is kept as a folder, so the folder is what gets opened; each
    // program returns to its own slot while slot 8 stays initial.
    EXPECT_TRUE(processor().openBackup(write.getParentDirectory()));

    EXPECT_EQ(imageOf(testsupport::centerLibrary().program(41)), imageOf(kept.program(41)));
    EXPECT_EQ(imageOf(testsupport::centerLibrary().program(7)), imageOf(kept.program(7)));
    EXPECT_EQ(testsupport::centerLibrary().program(8).getImage(),
              p40716_data::ProgramData::getInitialImage());
}

// A hand-named backup whose name gives no place of the device is refused, with a message, and
// changes nothing (no record lands in the library's spare, no undo step is added).
class HandNamedBackup : public OpenBackup, public testing::WithParamInterface<const char*>
{
};

TEST_P(HandNamedBackup, WithoutAPlaceOfTheDeviceIsRefused)
{
    // The library and the undo history are captured after handNamed, which keeps a backup of its
    // own, so the checks see only what openBackup changes.
    const auto backup = handNamed(GetParam());
    const auto before = testsupport::centerLibrary();
    application::ApplicationUndoManager::getInstance()->clearUndoHistory();

    EXPECT_FALSE(processor().openBackup(backup));

    EXPECT_EQ(dialogs.messages,
              juce::StringArray("Error: The name of this backup gives no place of the quarvel (programs 1 to "
                                "100, user scales and user octaves 1 to 6), so it cannot go back to one."));
    EXPECT_EQ(testsupport::centerLibrary(), before);
    EXPECT_FALSE(application::ApplicationUndoManager::getInstance()->canUndo());
}

// Program numbers just past each end of 1 to 100, a user scale above 6, a user octave of 0, and a
// name with neither time stamp nor place.
INSTANTIATE_TEST_SUITE_P(Names, HandNamedBackup,
                         testing::Values("2026-12-13 12-00-00 Program 101.qrvlprog",
                                         "2026-12-13 12-00-00 Program 000.qrvlprog",
                                         "2026-12-13 12-00-00 User scale 7.qrvltuns",
                                         "2026-12-13 12-00-00 User octave 0.qrvltuno", "notes.qrvlprog"));
} // namespace
