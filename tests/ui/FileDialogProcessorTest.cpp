/*
 * Tests the file commands of FileDialogProcessor and FileDropProcessor from the user's side, over
 * a temporary folder. Each test scripts the answers in ScriptedFileDialogs (chosenFile,
 * replaceAnswer, presetInformation) and in the presenter, then runs one command on a freshly built
 * processor. It checks the files on disk, what the dialogs recorded (choosers, messages,
 * questions) and the singleton state: LastSavedFileStatus, DataEditStatus, the undo manager and
 * ExchangeStatus. The fixture installs the dialogs, the discard question and the presenter as
 * global hooks and resets application state on both sides of each test. Parameterised tables cover
 * tuning targets, replace questions and drop selections.
 */
#include "ui/file/FileDialogProcessor.h"
#include "ScriptedFileDialogs.h"
#include "app/ApplicationUndoManager.h"
#include "app/DataEditStatus.h"
#include "app/FileDiscardInteraction.h"
#include "app/LastSavedFileStatus.h"
#include "app/p40716/EditTransactions.h"
#include "app/p40716/file/FileAccessProcessor.h"
#include "app/p40716/report/ExchangeStatus.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/EditorPageState.h"
#include "app/uistate/ModalDialogScope.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"
#include "support/AppStateReset.h"
#include "support/CenterLibrary.h"
#include "support/CraftedLibrary.h"
#include "support/LibraryRecords.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/dialog/ModalDialogPresenter.h"
#include "ui/file/DiscardQuestion.h"
#include "ui/file/FileDropProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// The file commands from the user's side, with choosers and boxes that answer as scripted:
// what is asked, what is written or read, and which error box appears.
namespace
{
using p40716_application::FileAccessProcessor;
using p40716_application::FileDialogProcessor;
using p40716_application::FileDropProcessor;
using testsupport::ScriptedFileDialogs;

// Answers every message box at once with a fixed result.
class AnsweringPresenter : public ui::ModalDialogPresenter
{
public:
    // Ignores the component and the text and returns result, so a test answers the discard box by
    // setting result to FileDiscardInteraction::yes or no before a command runs.
    int present(juce::Component&, const juce::String&) override { return result; }
    int result = 0;
};

class FileDialogProcessorTest : public testing::Test
{
protected:
    // The reset comes first so every test starts untitled, unedited and with an empty undo
    // history. The three hooks then point at this fixture's members, which live exactly as long as
    // the test.
    FileDialogProcessorTest()
    {
        testsupport::resetApplicationState();
        p40716_application::FileDialogInteraction::install(&dialogs);
        application::FileDiscardInteraction::install(&discardQuestion);
        ui::ModalDialogPresenter::install(&presenter);
    }

    // The hooks are cleared in reverse order of installation, before the members they point at are
    // destroyed. State is then reset again so no singleton carries over into the next test.
    ~FileDialogProcessorTest() override
    {
        ui::ModalDialogPresenter::install(nullptr);
        application::FileDiscardInteraction::install(nullptr);
        p40716_application::FileDialogInteraction::install(nullptr);
        testsupport::resetApplicationState();
    }

    // Each call builds a new processor over the same dialogs, with a FileAccessProcessor rooted at
    // presets(). Anything one command leaves for the next therefore lives only in the singletons,
    // in the dialogs' records or on disk.
    FileDialogProcessor processor() { return FileDialogProcessor(dialogs, FileAccessProcessor(presets())); }
    juce::File presets() const { return folder.getFolder().getChildFile("Preset Data"); }
    juce::File inFolder(const juce::String& name) const { return folder.getFolder().getChildFile(name); }

    testsupport::ScopedTemporaryFolder folder;
    ScriptedFileDialogs dialogs;
    p40716_application::DiscardQuestion discardQuestion;
    AnsweringPresenter presenter;
};

// The typed name "my library" has no extension, so the file written is "my library.qrvllib".
// Saving also makes it the document's file, clears the edited flag and records exactly one
// chooser, as title, a space and the pattern.
TEST_F(FileDialogProcessorTest, SaveAsANameWithoutExtensionAppendsItAndTheDocumentTakesThatFile)
{
    dialogs.chosenFile = inFolder("my library");
    application::DataEditStatus::getInstance()->setEdited();

    EXPECT_TRUE(processor().saveAs());

    const auto written = inFolder("my library.qrvllib");
    EXPECT_TRUE(written.existsAsFile());
    EXPECT_EQ(application::LastSavedFileStatus::getInstance()->getFile(), written);
    EXPECT_FALSE(application::DataEditStatus::getInstance()->isEdited());
    EXPECT_EQ(dialogs.choosers, juce::StringArray(localizedText("FileSaveLibraryTitle") + " *.qrvllib"));
}

// setFile titles the document, so save writes straight to that file and the choosers list stays
// empty.
TEST_F(FileDialogProcessorTest, SaveOnATitledDocumentWritesWithoutAnyDialog)
{
    const auto document = inFolder("titled.qrvllib");
    application::LastSavedFileStatus::getInstance()->setFile(document);

    EXPECT_TRUE(processor().save());

    EXPECT_TRUE(document.existsAsFile());
    EXPECT_TRUE(dialogs.choosers.isEmpty());
}

// With chosenFile left unset, the single save chooser comes back cancelled. save then returns
// false, the document stays untitled and no error message is recorded.
TEST_F(FileDialogProcessorTest, SaveOnAnUntitledDocumentAsksForANameAndCancellingChangesNothing)
{
    EXPECT_FALSE(processor().save());

    EXPECT_EQ(dialogs.choosers.size(), 1);
    EXPECT_FALSE(application::LastSavedFileStatus::getInstance()->hasFile());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The file has the library extension but plain text inside. Opening it must fail with one error,
// leave program 0 as the distinct program written before, and leave the document untitled.
TEST_F(FileDialogProcessorTest, AFileThatIsNoLibraryShowsTheReadErrorAndLeavesTheLibrary)
{
    dialogs.chosenFile = inFolder("text.qrvllib");
    dialogs.chosenFile.replaceWithText("not a zip archive");
    testsupport::centerLibrary().program(0) = testsupport::distinctProgram(4);

    EXPECT_FALSE(processor().openLibrary());

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(localizedText("CommonErrorDialogTitle") + ": "));
    // The message must carry more than the title and ": ", so some reason text follows the
    // separator.
    EXPECT_GT(dialogs.messages[0].length(), localizedText("CommonErrorDialogTitle").length() + 2);
    EXPECT_EQ(testsupport::centerLibrary().program(0).getImage(), testsupport::distinctProgram(4).getImage());
    EXPECT_FALSE(application::LastSavedFileStatus::getInstance()->hasFile());
}

// Round trip: program 9 is saved, the whole library is wiped, and an undoable edit is made.
// Answering no to the discard box lets the open go ahead without saving. Afterwards program 9 is
// back from the file and the undo history is gone.
TEST_F(FileDialogProcessorTest, OpeningASavedLibraryReplacesTheLibraryAndClearsTheUndoHistory)
{
    testsupport::centerLibrary().program(9) = testsupport::distinctProgram(9);
    dialogs.chosenFile = inFolder("round trip.qrvllib");
    ASSERT_TRUE(processor().saveAs());
    testsupport::centerLibrary().initializeAll();
    ui::SelectedProgramStatus::getInstance()->setSelected({1});
    // Clearing the selected program gives the undo manager a step, so the final canUndo check
    // shows that opening cleared it.
    p40716_application::clearPrograms({1});
    presenter.result = application::FileDiscardInteraction::no;

    EXPECT_TRUE(processor().openLibrary());

    EXPECT_EQ(testsupport::centerLibrary().program(9).getImage(), testsupport::distinctProgram(9).getImage());
    EXPECT_FALSE(application::ApplicationUndoManager::getInstance()->canUndo());
}

// Yes in the discard box means "save first". An untitled document needs a name for that, so the
// save-as chooser comes up. Cancelling it aborts the whole open, and the data stays edited.
TEST_F(FileDialogProcessorTest, YesInTheDiscardBoxOfAnUntitledDocumentAsksForANameAndCancellingStopsTheOpen)
{
    application::DataEditStatus::getInstance()->setEdited();
    presenter.result = application::FileDiscardInteraction::yes;

    EXPECT_FALSE(processor().openLibrary());

    // Only the save-as chooser was shown; the open chooser never came.
    EXPECT_EQ(dialogs.choosers, juce::StringArray(localizedText("FileSaveLibraryTitle") + " *.qrvllib"));
    EXPECT_TRUE(application::DataEditStatus::getInstance()->isEdited());
}

// A ModalDialogScope marks a dialog as showing for as long as it lives. Each command then returns
// false before any chooser appears, so x.qrvllib is never written.
TEST_F(FileDialogProcessorTest, NothingIsAskedWhileAnotherDialogIsShowing)
{
    ui::ModalDialogScope otherDialog;
    dialogs.chosenFile = inFolder("x.qrvllib");

    EXPECT_FALSE(processor().openLibrary());
    EXPECT_FALSE(processor().saveAs());
    EXPECT_FALSE(processor().importPresetFile());

    EXPECT_TRUE(dialogs.choosers.isEmpty());
    EXPECT_FALSE(inFolder("x.qrvllib").exists());
}

// The import dialog stays open while its buttons import: a broken file is still reported.
TEST_F(FileDialogProcessorTest, AScalaImportStartedInsideTheImportDialogReportsItsErrorAboveIt)
{
    // Unlike the test above, the Scala import and map import still run inside the scope. Both
    // errors are recorded with the "over dialog, " prefix the scripted dialogs give a message
    // shown above another dialog.
    ui::ModalDialogScope importDialog;
    // The loop only uses chosenFile to write the same unusable text into both files. The
    // assignments below then pick each file for its own command.
    for (const auto* name : {"broken.scl", "broken.kbm"})
    {
        dialogs.chosenFile = inFolder(name);
        dialogs.chosenFile.replaceWithText("! nothing a tuning needs\n");
    }
    dialogs.chosenFile = inFolder("broken.scl");
    EXPECT_FALSE(processor().importScala());
    dialogs.chosenFile = inFolder("broken.kbm");
    EXPECT_FALSE(processor().importMap());

    ASSERT_EQ(dialogs.messages.size(), 2);
    for (const auto& message : dialogs.messages)
        EXPECT_TRUE(message.startsWith("over dialog, " + localizedText("CommonErrorDialogTitle") + ": "))
            << message;
}

// saveProgram writes the first selected program, number 30, to "one.qrvlprog". Loading with {31,
// 40} selected writes only into 31 and leaves one undo step named "LoadProgram".
TEST_F(FileDialogProcessorTest, SavingAndLoadingAProgramGoesToTheFirstSelectedPlace)
{
    testsupport::centerLibrary().program(30) = testsupport::distinctProgram(30);
    ui::SelectedProgramStatus::getInstance()->setSelected({30});
    dialogs.chosenFile = inFolder("one");
    ASSERT_TRUE(processor().saveProgram());
    ASSERT_TRUE(inFolder("one.qrvlprog").existsAsFile());

    ui::SelectedProgramStatus::getInstance()->setSelected({31, 40});
    dialogs.chosenFile = inFolder("one.qrvlprog");
    EXPECT_TRUE(processor().loadProgram());

    EXPECT_EQ(testsupport::centerLibrary().program(31).getImage(),
              testsupport::distinctProgram(30).getImage());
    EXPECT_EQ(application::ApplicationUndoManager::getInstance()->getUndoDescription(),
              juce::String("LoadProgram"));
}

// One tuning target for the editor. loadTitleKey is the localized key the load chooser's title
// must use, and pattern is the chooser pattern; the text after its '*' is the extension.
struct TuningFileCase
{
    int editTarget;
    const char* loadTitleKey;
    const char* pattern;
};

// Names a row in test output by its edit target alone.
void PrintTo(const TuningFileCase& row, std::ostream* out)
{
    *out << "edit target " << row.editTarget;
}

class TuningFiles : public FileDialogProcessorTest, public testing::WithParamInterface<TuningFileCase>
{
};

TEST_P(TuningFiles, SaveAndLoadTheEditorsTargetWithItsOwnTitleAndPattern)
{
    const auto& c = GetParam();
    ui::tuningEditorState.editTarget = c.editTarget;
    testsupport::centerLibrary().scale(2) = testsupport::distinctScale(2);
    testsupport::centerLibrary().octave(2) = testsupport::distinctOctave(2);
    dialogs.chosenFile = inFolder("tuning");
    ASSERT_TRUE(processor().saveTuning());
    // substring(1) drops the '*', so for example "*.qrvltuns" gives the file "tuning.qrvltuns".
    const auto saved = inFolder(juce::String("tuning") + juce::String(c.pattern).substring(1));
    ASSERT_TRUE(saved.existsAsFile());
    // Both slot-2 tunings are emptied, so only reading the saved file can bring the checked notes
    // back.
    testsupport::centerLibrary().scale(2) = {};
    testsupport::centerLibrary().octave(2) = {};

    dialogs.chosenFile = saved;
    EXPECT_TRUE(processor().loadTuning());

    // choosers[0] is the save chooser; choosers[1] is the load chooser, whose title and pattern
    // must match the target.
    EXPECT_EQ(dialogs.choosers[1], localizedText(c.loadTitleKey) + " " + c.pattern);
    // Targets of 6 and above are checked against the scale, lower targets against the octave. This
    // matches the table: target 8 pairs with *.qrvltuns and target 2 with *.qrvltuno.
    if (c.editTarget >= 6)
    {
        EXPECT_EQ(testsupport::centerLibrary().scale(2).getNotes(), testsupport::distinctScale(2).getNotes());
    }
    else
    {
        EXPECT_EQ(testsupport::centerLibrary().octave(2).getNotes(),
                  testsupport::distinctOctave(2).getNotes());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, TuningFiles,
                         testing::Values(TuningFileCase{8, "FileLoadTuneScaleTitle", "*.qrvltuns"},
                                         TuningFileCase{2, "FileLoadTuneOctTitle", "*.qrvltuno"}));

// Only one chooser is shown, for the .scl file. The keyboard map is written beside it under the
// same base name, "exported.kbm", without a second chooser.
TEST_F(FileDialogProcessorTest, ExportingWritesTheScalaFileAndThenTheKeyboardMap)
{
    ui::tuningEditorState.editTarget = 7;
    dialogs.chosenFile = inFolder("exported");

    EXPECT_TRUE(processor().exportScala());

    EXPECT_TRUE(inFolder("exported.scl").existsAsFile());
    EXPECT_TRUE(inFolder("exported.kbm").existsAsFile());
    EXPECT_EQ(dialogs.choosers, juce::StringArray(localizedText("FileExportTuneScaleTitle") + " *.scl"));
}

// "blocker" is a plain file, so no file can be created under it. The export reports exactly one
// error and stops before writing the map.
TEST_F(FileDialogProcessorTest, AScalaFileThatCannotBeWrittenShowsOneErrorAndWritesNoMap)
{
    const auto blocker = inFolder("blocker");
    blocker.replaceWithText("a file where a folder would be needed");
    dialogs.chosenFile = blocker.getChildFile("exported.scl");

    EXPECT_FALSE(processor().exportScala());

    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_FALSE(blocker.getChildFile("exported.kbm").exists());
}

// The first call has no presetInformation scripted, so the information question is declined. It is
// counted once, the command returns false and no file is written. Once information is given, the
// same command writes presets.qrvlpreset.
TEST_F(FileDialogProcessorTest, APresetFileIsWrittenOnlyWhenTheInformationIsConfirmed)
{
    dialogs.chosenFile = inFolder("presets");
    EXPECT_FALSE(processor().makePresetFile());
    EXPECT_EQ(dialogs.presetQuestions, 1);
    EXPECT_FALSE(inFolder("presets.qrvlpreset").exists());

    p40716_data::PresetInformation information;
    information.dataID = "USER-0001";
    information.name = "Mine";
    dialogs.presetInformation = information;
    EXPECT_TRUE(processor().makePresetFile());
    EXPECT_TRUE(inFolder("presets.qrvlpreset").existsAsFile());
}

// The chooser warns only about the name as typed. Forcing the extension, or writing the
// keyboard map beside a Scala file, can lead to another existing file: that one is replaced
// only after a question of its own.
struct ReplaceCase
{
    // Used as the test's name, so each row needs a unique name made of identifier characters.
    const char* name;
    // The command to run on the fresh processor; it returns its result.
    std::function<bool(FileDialogProcessor&)> command;
    // The name the chooser hands back, relative to the temporary folder.
    const char* typed;
    // Files created beforehand holding oldContents.
    std::vector<const char*> existing;
    // The answer given to every replace question.
    bool answer;
    // The files asked about, in order.
    std::vector<const char*> askedAbout;
    // The existing files the command wrote over; none when it stopped.
    std::vector<const char*> replaced;
};

// Names a row in test output by its name field.
void PrintTo(const ReplaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReplacingFiles : public FileDialogProcessorTest, public testing::WithParamInterface<ReplaceCase>
{
};

// The marker text: a file whose text differs from this afterwards was written over.
constexpr const char* oldContents = "old contents";

TEST_P(ReplacingFiles, AnExistingFileTheChooserDidNotWarnAboutIsReplacedOnlyWhenTheUserAgrees)
{
    const auto& c = GetParam();
    for (const auto* name : c.existing)
        ASSERT_TRUE(inFolder(name).replaceWithText(oldContents));
    dialogs.chosenFile = inFolder(c.typed);
    dialogs.replaceAnswer = c.answer;
    // A default PresetInformation answers makePresetFile's information question, so the PresetNo
    // row gets as far as the replace question.
    dialogs.presetInformation = p40716_data::PresetInformation();
    // Target 7 makes saveTuning write a scale file, which the ScaleYes row expects as
    // scale.qrvltuns; exportScala runs with the same target.
    ui::tuningEditorState.editTarget = 7;

    auto commands = processor();
    // A command returns false only when it asked something and got no. For example,
    // TheWarnedAboutNameIsNotAskedAgain has answer false but asks nothing, so it must return true
    // and write the file.
    const auto declined = !c.askedAbout.empty() && !c.answer;
    EXPECT_EQ(c.command(commands), !declined);

    // Each expected question is the title, ": ", and the message with %s replaced by the bare file
    // name, not the full path.
    juce::StringArray expectedQuestions;
    for (const auto* name : c.askedAbout)
        expectedQuestions.add(localizedText("FileReplaceCheckTitle") + ": " +
                              localizedText("FileReplaceCheckMessage").replace("%s", name));
    EXPECT_EQ(dialogs.questions, expectedQuestions);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.joinIntoString("\n");
    // Each pre-existing file must have changed exactly when the row lists it as replaced. In
    // TheTypedFileStaysAndIsNotAskedAbout, "bank" exists, the save goes to bank.qrvllib, and
    // "bank" keeps oldContents.
    for (const auto* name : c.existing)
    {
        const auto replaced =
            std::find_if(c.replaced.begin(), c.replaced.end(),
                         [name](const char* r) { return juce::String(r) == name; }) != c.replaced.end();
        EXPECT_EQ(inFolder(name).loadFileAsString() != oldContents, replaced) << name;
    }
}

// A named free function, so several rows can share the same command as their std::function.
bool saveAs(FileDialogProcessor& p)
{
    return p.saveAs();
}

bool exportScala(FileDialogProcessor& p)
{
    return p.exportScala();
}

// Trace for ScalaTheMapBesideTheWarnedScaleYes: the chooser already warned about tune.scl, so only
// tune.kbm is asked about. Yes lets the export write over both files.
const ReplaceCase replaceCases[] = {
    {"NoExtensionOntoTheLibraryNo", saveAs, "bank", {"bank.qrvllib"}, false, {"bank.qrvllib"}, {}},
    {"NoExtensionOntoTheLibraryYes",
     saveAs,
     "bank",
     {"bank.qrvllib"},
     true,
     {"bank.qrvllib"},
     {"bank.qrvllib"}},
    {"OtherExtensionOntoTheLibraryNo",
     saveAs,
     "bank.old",
     {"bank.qrvllib", "bank.old"},
     false,
     {"bank.qrvllib"},
     {}},
    {"OtherExtensionOntoTheLibraryYes",
     saveAs,
     "bank.old",
     {"bank.qrvllib", "bank.old"},
     true,
     {"bank.qrvllib"},
     {"bank.qrvllib"}},
    {"TheWarnedAboutNameIsNotAskedAgain",
     saveAs,
     "bank.qrvllib",
     {"bank.qrvllib"},
     false,
     {},
     {"bank.qrvllib"}},
    {"NoExistingFileAsksNothing", saveAs, "bank", {}, false, {}, {}},
    {"TheTypedFileStaysAndIsNotAskedAbout", saveAs, "bank", {"bank"}, false, {}, {}},
    {"ProgramNo",
     [](FileDialogProcessor& p) { return p.saveProgram(); },
     "one",
     {"one.qrvlprog"},
     false,
     {"one.qrvlprog"},
     {}},
    {"ScaleYes",
     [](FileDialogProcessor& p) { return p.saveTuning(); },
     "scale",
     {"scale.qrvltuns"},
     true,
     {"scale.qrvltuns"},
     {"scale.qrvltuns"}},
    {"PresetNo",
     [](FileDialogProcessor& p) { return p.makePresetFile(); },
     "mine.txt",
     {"mine.qrvlpreset"},
     false,
     {"mine.qrvlpreset"},
     {}},
    {"ScalaTheMapBesideTheWarnedScaleNo",
     exportScala,
     "tune.scl",
     {"tune.scl", "tune.kbm"},
     false,
     {"tune.kbm"},
     {}},
    {"ScalaTheMapBesideTheWarnedScaleYes",
     exportScala,
     "tune.scl",
     {"tune.scl", "tune.kbm"},
     true,
     {"tune.kbm"},
     {"tune.scl", "tune.kbm"}},
    {"ScalaBothFilesYes",
     exportScala,
     "tune",
     {"tune.scl", "tune.kbm"},
     true,
     {"tune.scl", "tune.kbm"},
     {"tune.scl", "tune.kbm"}},
    {"ScalaBothFilesNoStopsAtTheFirst",
     exportScala,
     "tune",
     {"tune.scl", "tune.kbm"},
     false,
     {"tune.scl"},
     {}},
    {"ScalaOnlyTheMapExistsNo", exportScala, "tune", {"tune.kbm"}, false, {"tune.kbm"}, {}},
};

// The name generator returns each row's name field, so the generated names must be unique.
INSTANTIATE_TEST_SUITE_P(TypedNamesAndExistingFiles, ReplacingFiles, testing::ValuesIn(replaceCases),
                         [](const testing::TestParamInfo<ReplaceCase>& testCase)
                         { return std::string(testCase.param.name); });

// A program selection and whether a dropped program file should load into it.
struct DropCase
{
    std::vector<int> selection;
    bool loads;
};

// Prints the selected program numbers, or nothing after "selected:" for an empty selection.
void PrintTo(const DropCase& row, std::ostream* out)
{
    *out << "selected:";
    for (const auto number : row.selection)
        *out << " " << number;
}

class ProgramDrops : public FileDialogProcessorTest, public testing::WithParamInterface<DropCase>
{
};

// A drop loads only when exactly one program is selected. With {7} the drop lands in 7 and leaves
// an undo step. With {7, 8}, or nothing selected, nothing changes and there is nothing to undo.
TEST_P(ProgramDrops, LoadOnlyIntoExactlyOneSelectedProgram)
{
    testsupport::centerLibrary().program(50) = testsupport::distinctProgram(50);
    const auto dropped = inFolder("dropped.qrvlprog");
    // writeProgram reports success as 0; the drop test needs a readable program file before it can
    // start.
    ASSERT_EQ(FileAccessProcessor(presets()).writeProgram(dropped, 50), 0);
    ui::SelectedProgramStatus::getInstance()->setSelected(GetParam().selection);

    FileDropProcessor(dialogs, FileAccessProcessor(presets())).loadProgram(dropped);

    // With an empty selection, program 0 is the one checked, and it must not hold the dropped
    // program.
    const auto first = GetParam().selection.empty() ? 0 : GetParam().selection.front();
    EXPECT_EQ(testsupport::centerLibrary().program(first).getImage() ==
                  testsupport::distinctProgram(50).getImage(),
              GetParam().loads);
    EXPECT_EQ(application::ApplicationUndoManager::getInstance()->canUndo(), GetParam().loads);
}

INSTANTIATE_TEST_SUITE_P(Selections, ProgramDrops,
                         testing::Values(DropCase{{}, false}, DropCase{{7}, true}, DropCase{{7, 8}, false}));

// A dropped library that is not a zip archive gets the same treatment as one opened through the
// chooser: one error message, and the document stays untitled.
TEST_F(FileDialogProcessorTest, ADroppedFileThatIsNoLibraryShowsTheReadError)
{
    const auto dropped = inFolder("broken.qrvllib");
    dropped.replaceWithText("not a zip archive");

    FileDropProcessor(dialogs, FileAccessProcessor(presets())).openLibrary(dropped);

    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_FALSE(application::LastSavedFileStatus::getInstance()->hasFile());
}

// A library whose first program information nests 180,000 elements deep behind as many "/>":
// dropped on the window, it shows the read error instead of ending the program.
TEST_F(FileDialogProcessorTest, ADroppedLibraryNestedTooDeepShowsTheReadError)
{
    // The crafted file is the distinct library with deeply nested information in its first
    // program. Reading it must end in the specific read error, not in a crash.
    const auto dropped = inFolder("crafted.qrvllib");
    const auto crafted = testsupport::libraryFileWithFirstProgramInformation(
        testsupport::distinctLibrary(1), testsupport::nestingHiddenBehindSlashes(180000));
    ASSERT_TRUE(dropped.replaceWithData(crafted.getData(), crafted.getSize()));

    FileDropProcessor(dialogs, FileAccessProcessor(presets())).openLibrary(dropped);

    // The whole message is fixed: the error title, ": ", then the text for unreadable program
    // information.
    EXPECT_EQ(dialogs.messages, juce::StringArray(localizedText("CommonErrorDialogTitle") + ": " +
                                                  localizedText("ReadErrorFailedToReadProgramInformation")));
    EXPECT_FALSE(application::LastSavedFileStatus::getInstance()->hasFile());
}
} // namespace

// The line at the bottom says what a file command did, by the file's name; its tooltip has the
// whole path. A command that failed or was cancelled leaves the line as it was.
TEST_F(FileDialogProcessorTest, TheStatusLineReportsSaveOpenAndLoadByTheFilesName)
{
    // A singleton, so text set here survives from one command to the next within the test.
    auto& status = *p40716_application::ExchangeStatus::getInstance();
    // Existing text that the first successful save must overwrite.
    status.set("Received 100 programs in 18.4 s", false);
    const auto library = inFolder("My Sounds.qrvllib");

    dialogs.chosenFile = inFolder("My Sounds");
    ASSERT_TRUE(processor().saveAs());
    // getText shows only the file name; getFullText carries the whole path for the tooltip.
    EXPECT_EQ(status.getText(), "Saved My Sounds.qrvllib");
    EXPECT_EQ(status.getFullText(), "Saved " + library.getFullPathName());

    // Cleared first, so the text checked next comes from save alone.
    status.clear();
    ASSERT_TRUE(processor().save());
    EXPECT_EQ(status.getText(), "Saved My Sounds.qrvllib");

    dialogs.chosenFile = library;
    ASSERT_TRUE(processor().openLibrary());
    EXPECT_EQ(status.getText(), "Opened My Sounds.qrvllib");

    ui::SelectedProgramStatus::getInstance()->setSelected({3});
    dialogs.chosenFile = inFolder("lead.qrvlprog");
    ASSERT_TRUE(processor().saveProgram());
    // The same chosenFile serves the save and then the load, so the load reads the program just
    // written from slot 3.
    ASSERT_TRUE(processor().loadProgram());
    EXPECT_EQ(status.getText(), "Loaded lead.qrvlprog");

    dialogs.chosenFile = inFolder("text.qrvllib");
    dialogs.chosenFile.replaceWithText("not a zip archive");
    // A failed open neither changes the text nor marks the line as a failure.
    EXPECT_FALSE(processor().openLibrary());
    EXPECT_EQ(status.getText(), "Loaded lead.qrvlprog");
    EXPECT_FALSE(status.isFailure());
}

TEST_F(FileDialogProcessorTest, TheStatusLineNamesAnOpenedBackup)
{
    auto& status = *p40716_application::ExchangeStatus::getInstance();
    // A program file name of the backup kind, written by saveProgram and then opened directly
    // through openBackup.
    const auto backup = inFolder("2026-01-02 10-11-12 Program 042.qrvlprog");
    ui::SelectedProgramStatus::getInstance()->setSelected({41});
    dialogs.chosenFile = backup;
    ASSERT_TRUE(processor().saveProgram());

    ASSERT_TRUE(processor().openBackup(backup));
    EXPECT_EQ(status.getText(), "Opened the backup 2026-01-02 10-11-12 Program 042.qrvlprog");
}
