/*
 * Runs the .syx import and export commands end to end in a temporary folder. Scripted file dialogs
 * and the discard question are installed, and the application state is reset before and after each
 * test. Exports are compared byte for byte with the command-line tool's conversion of the same
 * data. Imports are checked program by program against library images, the undo history, the
 * saved-file status and the window title.
 */
#include "ScriptedFileDialogs.h"
#include "app/ApplicationUndoManager.h"
#include "app/FileDiscardInteraction.h"
#include "app/LastSavedFileStatus.h"
#include "app/p40716/file/FileAccessProcessor.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"
#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/ProgramFileWriter.h"
#include "support/AppStateReset.h"
#include "support/ExchangeRig.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/file/DiscardQuestion.h"
#include "ui/file/FileDialogProcessor.h"
#include "ui/file/FileDropProcessor.h"
#include "ui/p40716/mainwindow/MainWindowTitle.h"

#include <gtest/gtest.h>

// File > Import .syx and Export .syx, and a dropped .syx: the dumps the tool's conversion
// writes come in, and what goes out is byte for byte what the tool writes.
namespace
{
using p40716_application::FileAccessProcessor;
using p40716_application::FileDialogProcessor;
using testsupport::imageOf;

// The library the commands read and write; tests assign to it directly to set up and check state.
p40716_data::LibraryData& library()
{
    return p40716_data::DataCenter::getInstance()->library();
}

class SyxCommands : public testing::Test
{
protected:
    // The reset comes before the dialogs are installed, and the destructor uninstalls them before
    // resetting again, so no test sees another's library, selection or undo history.
    SyxCommands()
    {
        testsupport::resetApplicationState();
        p40716_application::FileDialogInteraction::install(&dialogs);
        application::FileDiscardInteraction::install(&discardQuestion);
    }

    ~SyxCommands() override
    {
        application::FileDiscardInteraction::install(nullptr);
        p40716_application::FileDialogInteraction::install(nullptr);
        testsupport::resetApplicationState();
    }

    FileDialogProcessor processor()
    {
        // A new processor on each call, with its presets folder inside the temporary folder.
        return FileDialogProcessor(dialogs, FileAccessProcessor(inFolder("presets")));
    }
    juce::File inFolder(const juce::String& name) const { return folder.getFolder().getChildFile(name); }

    // What `qrvl convert IN OUT` writes.
    juce::MemoryBlock converted(const juce::File& in, const juce::String& outName)
    {
        // Runs the tool at QRVL_CLI_PATH on in, waits up to 60 seconds, expects exit code 0 and
        // returns the bytes it wrote to outName. A failure is reported through the expectations;
        // it does not stop the test.
        const auto out = inFolder(outName);
        juce::ChildProcess tool;
        EXPECT_TRUE(tool.start(
            juce::StringArray{QRVL_CLI_PATH, "convert", in.getFullPathName(), out.getFullPathName()}, 0));
        EXPECT_TRUE(tool.waitForProcessToFinish(60000));
        EXPECT_EQ(tool.getExitCode(), 0u);
        juce::MemoryBlock bytes;
        EXPECT_TRUE(out.loadFileAsData(bytes));
        return bytes;
    }

    static juce::MemoryBlock bytesOf(const juce::File& file)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData(bytes);
        return bytes;
    }

    testsupport::ScopedTemporaryFolder folder;
    testsupport::ScriptedFileDialogs dialogs;
    p40716_application::DiscardQuestion discardQuestion;
};

TEST_F(SyxCommands, TheWholeLibraryGoesOutAsTheToolWritesItAndComesBackAsAnUntitledDocument)
{
    // The same library is also written to bank.qrvllib, so the tool converts exactly the data that
    // is exported.
    const auto original = testsupport::distinctLibrary(31);
    const auto libraryFile = inFolder("bank.qrvllib");
    ASSERT_EQ(p40716_file::LibraryFileWriter(original).write(libraryFile), 0);
    library() = original;
    // With only one program selected, the export still holds the whole library and matches the
    // tool's conversion of the library file.
    ui::SelectedProgramStatus::getInstance()->setSelected({4});

    // The chosen name has no extension; the export writes exported.syx.
    dialogs.chosenFile = inFolder("exported");
    ASSERT_TRUE(processor().exportSyx());
    const auto exported = inFolder("exported.syx");
    EXPECT_EQ(bytesOf(exported), converted(libraryFile, "converted.syx"));

    library() = testsupport::distinctLibrary(1);
    // A saved file is set before the import to show that importing a whole library clears it.
    application::LastSavedFileStatus::getInstance()->setFile(libraryFile);
    dialogs.chosenFile = exported;
    ASSERT_TRUE(processor().importSyx());
    testsupport::expectSameImages(library(), original);
    EXPECT_FALSE(application::LastSavedFileStatus::getInstance()->hasFile()) << "Save asks for a name";
    EXPECT_TRUE(p40716_ui::buildMainWindowTitle().contains("exported.syx"));
    // A whole-library import leaves nothing to undo.
    EXPECT_FALSE(application::ApplicationUndoManager::getInstance()->canUndo());

    // And out again, unchanged.
    dialogs.chosenFile = inFolder("again.syx");
    ASSERT_TRUE(processor().exportSyx());
    EXPECT_EQ(bytesOf(inFolder("again.syx")), bytesOf(exported));
}

TEST_F(SyxCommands, SelectedProgramsGoOutAsTheirDumpsAndComeBackToTheirPlacesAsOneUndoableStep)
{
    library() = testsupport::distinctLibrary(32);
    const auto exportedFrom = library();
    ui::SelectedProgramStatus::getInstance()->setSelected({3, 7});
    dialogs.chosenFile = inFolder("two.syx");
    ASSERT_TRUE(processor().exportSyx());
    // The export asked for a file exactly once.
    EXPECT_EQ(dialogs.choosers.size(), 1);

    library() = testsupport::distinctLibrary(33);
    const auto before = library();
    // Indices 3 and 7, reported as programs 4 and 8, must take the exported programs, and every
    // other program must stay as before.
    ASSERT_TRUE(processor().importSyx(inFolder("two.syx")));
    for (int i = 0; i < p40716_data::LibraryData::numPrograms; ++i)
        EXPECT_EQ(imageOf(library().program(i)),
                  imageOf((i == 3 || i == 7 ? exportedFrom : before).program(i)))
            << "program " << i + 1;
    auto& undo = *application::ApplicationUndoManager::getInstance();
    // Both programs come back as one undo step named ImportSyx, and a single undo restores the
    // whole library.
    EXPECT_EQ(undo.getUndoDescription(), juce::String("ImportSyx"));
    undo.undo();
    testsupport::expectSameImages(library(), before);
}

TEST_F(SyxCommands, ASingleProgramDumpGoesIntoTheSelectedPlaceAlsoWhenDropped)
{
    const auto program = testsupport::distinctProgram(77);
    const auto programFile = inFolder("one.qrvlprog");
    ASSERT_EQ(p40716_file::ProgramFileWriter(program).write(programFile), 0);
    // Only the .syx file the tool writes is needed; the returned bytes are ignored.
    converted(programFile, "one.syx");
    library() = testsupport::distinctLibrary(34);
    ui::SelectedProgramStatus::getInstance()->setSelected({10});

    // The drop path, not the File menu, gets a processor of its own here.
    p40716_application::FileDropProcessor(dialogs, FileAccessProcessor(inFolder("presets")))
        .importSyx(inFolder("one.syx"));

    // The single dump lands at index 10, the selected place, and is recorded as LoadProgram rather
    // than ImportSyx.
    EXPECT_EQ(imageOf(library().program(10)), imageOf(program));
    EXPECT_EQ(application::ApplicationUndoManager::getInstance()->getUndoDescription(),
              juce::String("LoadProgram"));
}

TEST_F(SyxCommands, ADamagedDumpShowsTheReadErrorAndChangesNothing)
{
    library() = testsupport::distinctLibrary(35);
    const auto before = library();
    // Three bytes, far short of a whole dump.
    inFolder("cut.syx").replaceWithData("\xF0\x42\x30", 3);

    EXPECT_FALSE(processor().importSyx(inFolder("cut.syx")));
    // Exactly one message is shown for the read error, and the library keeps its images.
    EXPECT_EQ(dialogs.messages.size(), 1);
    testsupport::expectSameImages(library(), before);
}
} // namespace
