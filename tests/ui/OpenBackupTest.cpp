#include "ScriptedDialogPresenter.h"
#include "app/LastSavedFileStatus.h"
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
    OpenBackup() { testsupport::resetApplicationState(); }
    ~OpenBackup() override { testsupport::resetApplicationState(); }

    // Keeps a backup made at the given minute past noon.
    juce::File keep(int minute, const DeviceMemoryItems& items)
    {
        BackupFolder backups(folder(), [minute] { return juce::Time(2026, 11, 13, 12, minute, 0, 0, true); });
        EXPECT_TRUE(backups.keepBackup(items, kept).wasOk());
        return backups.getLastKept().getFirst();
    }

    juce::File folder() const { return temporary.getFolder().getChildFile("Backups"); }

    testsupport::ScopedTemporaryFolder temporary;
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
            ASSERT_EQ(chooser.getEntries().size(), 2u);
            EXPECT_EQ(chooser.getEntries()[0].what, "Program 042");
            EXPECT_EQ(BackupChooserComponent::timeText(chooser.getEntries()[0].time), "2026-12-13 12:02:00");
            EXPECT_EQ(chooser.getEntries()[1].what, "Write all");
            EXPECT_EQ(chooser.getList().getSelectedRow(), 0);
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

    p40716_application::FileDialogProcessor files;
    EXPECT_TRUE(files.openBackup(program));
    EXPECT_TRUE(files.openBackup(scale));
    EXPECT_TRUE(files.openBackup(octave));

    EXPECT_EQ(imageOf(testsupport::centerLibrary().program(41)), imageOf(kept.program(41)));
    EXPECT_EQ(testsupport::centerLibrary().program(40).getImage(),
              p40716_data::ProgramData::getInitialImage());
    EXPECT_EQ(imageOf(testsupport::centerLibrary().scale(3)), imageOf(kept.scale(3)));
    EXPECT_EQ(imageOf(testsupport::centerLibrary().octave(5)), imageOf(kept.octave(5)));
}

TEST_F(OpenBackup, ALibraryBackupBecomesTheDocument)
{
    const auto everything = keep(1, DeviceMemoryItems::everything());

    EXPECT_TRUE(p40716_application::FileDialogProcessor().openBackup(everything));

    EXPECT_EQ(imageOf(testsupport::centerLibrary().program(99)), imageOf(kept.program(99)));
    EXPECT_EQ(application::LastSavedFileStatus::getInstance()->getFile(), everything);
}
} // namespace
