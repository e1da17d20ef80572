/*
 * Checks that a library save writes a temporary file and replaces the target only after a full
 * write, so a failed save leaves the old bytes and no stray file. It also checks which write error
 * code each kind of failure reports. Two saver subclasses each override one step to stage a
 * failure, and useSaver hands them to the library writer. The file also checks the extension
 * checker's renaming rules and the text keys of the read and write error codes.
 */
#include "file/FileErrorCodes.h"
#include "file/FileExtensionChecker.h"
#include "file/SafeFileSaver.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/LibraryFileWriter.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
// Writes the temporary file completely, then fails to put it in place, as a crash or a
// full disk between the two steps would.
class SaverFailingToReplace : public file::SafeFileSaver
{
protected:
    bool replaceTarget(const juce::TemporaryFile&) override { return false; }
};

// Writes half of the data, then reports a failed write.
class SaverFailingToWrite : public file::SafeFileSaver
{
protected:
    bool writeTemporary(juce::OutputStream& out, const juce::MemoryBlock& contents) override
    {
        out.write(contents.getData(), contents.getSize() / 2);
        // The half-written temporary file still has to be removed, which the file count of 1
        // checks.
        return false;
    }
};

juce::MemoryBlock contentsOf(const juce::File& f)
{
    juce::MemoryBlock block;
    f.loadFileAsData(block);
    return block;
}

int filesIn(const juce::File& folder)
{
    // Counts files and folders alike, so a leftover temporary file or folder would raise the count
    // above 1.
    return folder.getNumberOfChildFiles(juce::File::findFilesAndDirectories, "*");
}

class SafeSaving : public testing::Test
{
protected:
    void SetUp() override
    {
        // Every test starts from a target that already holds the first library, so oldBytes is
        // what a failed save must leave behind.
        ASSERT_EQ(p40716_file::LibraryFileWriter(oldLibrary).write(target), file::WriteErrorNoError);
        oldBytes = contentsOf(target);
    }

    testsupport::ScopedTemporaryFolder folder;
    juce::File target = folder.getFolder().getChildFile("library.qrvllib");
    p40716_data::LibraryData oldLibrary = testsupport::distinctLibrary(1);
    p40716_data::LibraryData newLibrary = testsupport::distinctLibrary(2);
    juce::MemoryBlock oldBytes;
};
} // namespace

TEST_F(SafeSaving, SaveInterruptedAfterTheTemporaryFileWasWrittenKeepsTheOldFile)
{
    SaverFailingToReplace saver;
    p40716_file::LibraryFileWriter writer(newLibrary);
    writer.useSaver(saver);
    // A replace that fails is reported as WriteErrorDeleteFile, the same code a target that is a
    // folder gets below.
    EXPECT_EQ(writer.write(target), file::WriteErrorDeleteFile);
    EXPECT_EQ(contentsOf(target), oldBytes);
    EXPECT_EQ(filesIn(folder.getFolder()), 1) << "the temporary file is gone";
}

TEST_F(SafeSaving, FailedWriteKeepsTheOldFileAndReportsWriteData)
{
    SaverFailingToWrite saver;
    p40716_file::LibraryFileWriter writer(newLibrary);
    writer.useSaver(saver);
    EXPECT_EQ(writer.write(target), file::WriteErrorWriteData);
    EXPECT_EQ(contentsOf(target), oldBytes);
    EXPECT_EQ(filesIn(folder.getFolder()), 1);

    p40716_data::LibraryData read;
    EXPECT_EQ(p40716_file::LibraryFileReader(read).read(target), file::ReadErrorNoError);
    EXPECT_EQ(read, oldLibrary);
}

TEST_F(SafeSaving, FailedFirstSaveLeavesNoFileBehind)
{
    const auto fresh = folder.getFolder().getChildFile("fresh.qrvllib");
    SaverFailingToWrite saver;
    p40716_file::LibraryFileWriter writer(newLibrary);
    writer.useSaver(saver);
    EXPECT_EQ(writer.write(fresh), file::WriteErrorWriteData);
    // With no older file to keep, a failed first save leaves nothing at the target path.
    EXPECT_FALSE(fresh.exists());
    EXPECT_EQ(filesIn(folder.getFolder()), 1);
}

TEST_F(SafeSaving, TargetThatIsAFolderCannotBeReplaced)
{
    const auto occupied = folder.getFolder().getChildFile("occupied.qrvllib");
    ASSERT_TRUE(occupied.createDirectory());
    // Replacing a folder fails at the replace step, and the folder stays as it was.
    EXPECT_EQ(p40716_file::LibraryFileWriter(newLibrary).write(occupied), file::WriteErrorDeleteFile);
    EXPECT_TRUE(occupied.isDirectory());
}

TEST_F(SafeSaving, FileInAMissingFolderCannotBeCreated)
{
    const auto nowhere = folder.getFolder().getChildFile("missing").getChildFile("library.qrvllib");
    // Fails at opening, before anything is written.
    EXPECT_EQ(p40716_file::LibraryFileWriter(newLibrary).write(nowhere), file::WriteErrorOpenFile);
    EXPECT_FALSE(nowhere.exists());
}

TEST_F(SafeSaving, SuccessfulSaveReplacesTheOldFile)
{
    EXPECT_EQ(p40716_file::LibraryFileWriter(newLibrary).write(target), file::WriteErrorNoError);
    p40716_data::LibraryData read;
    ASSERT_EQ(p40716_file::LibraryFileReader(read).read(target), file::ReadErrorNoError);
    EXPECT_EQ(read, newLibrary);
    // A successful save also removes its temporary file.
    EXPECT_EQ(filesIn(folder.getFolder()), 1);
}

struct ExtensionCase
{
    const char* given;
    const char* extension;
    const char* expected;
};

void PrintTo(const ExtensionCase& row, std::ostream* out)
{
    *out << "\"" << row.given << "\" with " << row.extension;
}

class FileExtensionCheckerCases : public testing::TestWithParam<ExtensionCase>
{
};

TEST_P(FileExtensionCheckerCases, AppliesTheExtension)
{
    const auto folder = juce::File::getSpecialLocation(juce::File::tempDirectory);
    const file::FileExtensionChecker checker(GetParam().extension);
    EXPECT_EQ(checker.applyTo(folder.getChildFile(GetParam().given)),
              folder.getChildFile(GetParam().expected));
}

// Rows show the last extension replaced, one added when missing, a dot added to an extension given
// without one, a matching extension kept, and a trailing dot absorbed.
INSTANTIATE_TEST_SUITE_P(Names, FileExtensionCheckerCases,
                         testing::Values(ExtensionCase{"notes.txt", ".qrvllib", "notes.qrvllib"},
                                         ExtensionCase{"noextension", ".qrvllib", "noextension.qrvllib"},
                                         ExtensionCase{"two.dots.txt", ".qrvllib", "two.dots.qrvllib"},
                                         ExtensionCase{"same.qrvllib", ".qrvllib", "same.qrvllib"},
                                         ExtensionCase{"scale.txt", "scl", "scale.scl"},
                                         ExtensionCase{"trailing.", ".kbm", "trailing.kbm"}));

TEST(FileErrorKeys, EveryCodeNamesItsTextKey)
{
    // Codes 3 to 10 name InvalidType1 to InvalidType8. Read code 32, read code -1 and write code 4
    // fall outside the tables and give an empty string.
    EXPECT_STREQ(file::readErrorKey(0), "ReadErrorNoError");
    EXPECT_STREQ(file::readErrorKey(3), "ReadErrorInvalidType1");
    EXPECT_STREQ(file::readErrorKey(10), "ReadErrorInvalidType8");
    EXPECT_STREQ(file::readErrorKey(14), "ReadErrorFailedToUncompressZipFile");
    EXPECT_STREQ(file::readErrorKey(31), "ReadErrorFailedToImportMapData");
    EXPECT_STREQ(file::readErrorKey(32), "");
    EXPECT_STREQ(file::readErrorKey(-1), "");
    EXPECT_STREQ(file::writeErrorKey(1), "WriteErrorDeleteFile");
    EXPECT_STREQ(file::writeErrorKey(3), "WriteErrorWriteData");
    EXPECT_STREQ(file::writeErrorKey(4), "");
}
