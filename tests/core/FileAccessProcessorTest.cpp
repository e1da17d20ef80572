/*
 * Tests FileAccessProcessor against the application singletons it changes: the DataCenter library,
 * the edit status, the last saved file, the undo manager, the Scala map in force and the preset
 * library. Every test starts from a reset state holding a known library, a previous document file
 * and one rename on the undo history. Table-driven success rows check each operation's effect, the
 * resulting undo description, edited mark and document file, and whether a data change was
 * announced. Failure rows check the returned code and compare snapshots to show nothing changed
 * and nothing was broadcast. Single tests cover undo after opening, preset contents, Scala and map
 * interplay, and loading the preset folder.
 */
#include "app/p40716/file/FileAccessProcessor.h"
#include "app/ApplicationUndoManager.h"
#include "app/DataChangeBroadcaster.h"
#include "app/DataEditStatus.h"
#include "app/LastSavedFileStatus.h"
#include "app/p40716/CurrentTuneOctData.h"
#include "app/p40716/CurrentTuneScaleData.h"
#include "app/p40716/EditTransactions.h"
#include "app/p40716/file/ScalaMapInForce.h"
#include "app/uistate/EditorPageState.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "data/p40716/DataCenter.h"
#include "file/FileErrorCodes.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/PresetFileReader.h"
#include "file/p40716/PresetFileWriter.h"
#include "file/p40716/ProgramFileReader.h"
#include "file/p40716/ProgramFileWriter.h"
#include "file/p40716/TuneOctFileReader.h"
#include "file/p40716/TuneOctFileWriter.h"
#include "file/p40716/TuneScaleFileReader.h"
#include "file/p40716/TuneScaleFileWriter.h"
#include "support/AppStateReset.h"
#include "support/CenterLibrary.h"
#include "support/LibraryRecords.h"
#include "support/MessagePump.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using p40716_application::FileAccessProcessor;
using p40716_data::LibraryData;

// Shortcut to the preset list held by the DataCenter singleton.
p40716_data::PresetLibrary& presets()
{
    return p40716_data::DataCenter::getInstance()->presetLibrary();
}

bool isEdited()
{
    return application::DataEditStatus::getInstance()->isEdited();
}

juce::File documentFile()
{
    return application::LastSavedFileStatus::getInstance()->getFile();
}

juce::String mapFileName()
{
    return p40716_application::ScalaMapInForce::getInstance()->getMapFileName();
}

// Compares every program, scale and octave by index and stops at the first difference; preset and
// document state are not part of the comparison.
bool sameLibrary(const LibraryData& a, const LibraryData& b)
{
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        if (a.program(i) != b.program(i))
            return false;
    for (int i = 0; i < LibraryData::numScales; ++i)
        if (a.scale(i) != b.scale(i))
            return false;
    for (int i = 0; i < LibraryData::numOctaves; ++i)
        if (a.octave(i) != b.octave(i))
            return false;
    return true;
}

// Replaces the file's text and returns the same file, so a prepare lambda can create and name its
// input in one expression; the write result is not checked.
juce::File withText(const juce::File& file, const char* text)
{
    file.replaceWithText(text);
    return file;
}

// Keys 0...keys-1 tuned one whole semitone apart, key 0 at the offset.
template <typename Tuning>
bool keysRiseBySemitones(const Tuning& tuning, int offset, int keys = Tuning::numKeys)
{
    // For example, with offset 1, key 5 must have semitone 6 and fraction 0; keys limits the check
    // to the first keys entries.
    for (int key = 0; key < keys; ++key)
        if (tuning.getSemitone(key) != offset + key || tuning.getFraction(key) != 0)
            return false;
    return true;
}

// Scala text: twelve steps 100 cents apart, repeating at 2/1.
constexpr const char* equalTemperament =
    "! equal.scl\n!\nTwelve equal steps\n 12\n!\n 100.0\n 200.0\n 300.0\n"
    " 400.0\n 500.0\n 600.0\n 700.0\n 800.0\n 900.0\n 1000.0\n 1100.0\n 2/1\n";
// A seven-note scale with no comment lines; its size differs from the 12-key map below, which
// matters when a map is in force.
constexpr const char* sevenNotes = "seven\n7\n200.\n400.\n500.\n700.\n900.\n1100.\n1200.\n";
// Key 68 sounding at 440 Hz puts every mapped key one semitone above its number.
constexpr const char* semitoneUpMap =
    "! up.kbm\n12\n0\n127\n60\n68\n440.0\n12\n0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n";

// An all-data file of the older editor holding the library's 100 program records with
// empty texts.
juce::File writeLegacyFile(const juce::File& target, const LibraryData& source)
{
    // Each program chunk holds the program image followed by 32 + 24 + 64 + 24 zero bytes, which
    // the reader sees as empty texts.
    constexpr int programChunkData = p40716_data::ProgramData::imageSize + 32 + 24 + 64 + 24;
    juce::MemoryOutputStream out;
    // Writes a 32-byte header: 8 magic bytes, the short 32 (its own length), the data size, 6 zero
    // bytes, the item count and 8 zero bytes, giving 8+2+4+6+4+8 = 32.
    const auto chunkHeader = [&out](const char* magic, int dataSize, int itemCount)
    {
        out.write(magic, 8);
        out.writeShort(32);
        out.writeInt(dataSize);
        out.writeRepeatedByte(0, 6);
        out.writeInt(itemCount);
        out.writeRepeatedByte(0, 8);
    };
    chunkHeader("0716AllD", 0, 0);
    // The set chunk's size counts each program chunk together with its 32-byte header.
    chunkHeader("0716PrgS", LibraryData::numPrograms * (32 + programChunkData), LibraryData::numPrograms);
    for (int i = 0; i < LibraryData::numPrograms; ++i)
    {
        chunkHeader("0716PrgD", programChunkData, 0);
        const auto& image = source.program(i).getImage();
        out.write(image.data(), image.size());
        // Pads the image up to programChunkData, so every record has the same size; this assumes
        // the image is no longer than that.
        out.writeRepeatedByte(0, programChunkData - image.size());
    }
    // Two empty GlbD chunks close the file.
    chunkHeader("0716GlbD", 0, 0);
    chunkHeader("0716GlbD", 0, 0);
    target.replaceWithData(out.getData(), out.getDataSize());
    return target;
}

// Counts data-change broadcasts while it exists; it registers in its constructor and unregisters
// in its destructor, so the broadcaster keeps no listener past the test body.
struct DataChangeCounter : data::DataChangeObserver
{
    DataChangeCounter() { data::DataChangeBroadcaster::getInstance()->addListener(this); }
    ~DataChangeCounter() override { data::DataChangeBroadcaster::getInstance()->removeListener(this); }
    void dataChanged() override { ++count; }
    int count = 0;
};

struct PresetChangeCounter : data::PresetDataChangeBroadcasterObserver
{
    PresetChangeCounter() { data::PresetDataChangeBroadcaster::getInstance()->addListener(this); }
    ~PresetChangeCounter() override
    {
        data::PresetDataChangeBroadcaster::getInstance()->removeListener(this);
    }
    void presetDataChanged() override { ++count; }
    int count = 0;
};

// Everything an operation may change, to show that a failed one changed none of it.
struct DocumentSnapshot
{
    // Each member reads live state in its default initializer, so a snapshot captures the moment
    // it is constructed.
    LibraryData libraryNow = testsupport::centerLibrary();
    juce::File file = documentFile();
    bool edited = isEdited();
    bool canUndo = testsupport::centerUndoManager().canUndo();
    juce::String undoDescription = testsupport::centerUndoManager().getUndoDescription();
    int numPresets = presets().getNumPresets();
    juce::String mapFile = mapFileName();
};

void expectUnchanged(const DocumentSnapshot& before)
{
    // A second snapshot taken now supplies the after-state to compare against.
    const DocumentSnapshot after;
    EXPECT_TRUE(sameLibrary(before.libraryNow, after.libraryNow));
    EXPECT_EQ(before.file, after.file);
    EXPECT_EQ(before.edited, after.edited);
    EXPECT_EQ(before.canUndo, after.canUndo);
    EXPECT_EQ(before.undoDescription, after.undoDescription);
    EXPECT_EQ(before.numPresets, after.numPresets);
    EXPECT_EQ(before.mapFile, after.mapFile);
}

// Each test starts from a titled, edited document with one step in its undo history.
class FileAccessTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Order matters. State and map are reset first, then the known library and previous file
        // are set. The rename comes last, marking the document edited and leaving one undo step
        // that rows expecting "PasteProgramName" rely on. Pumping flushes the messages this setup
        // queued before a test creates its counters.
        testsupport::resetApplicationState();
        p40716_application::ScalaMapInForce::getInstance()->resetMap();
        testsupport::centerLibrary().assign(testsupport::distinctLibrary(1));
        application::LastSavedFileStatus::getInstance()->setFile(previousFile);
        p40716_application::renameProgram(50, "Before");
        testsupport::pumpMessages();
    }

    // Resets the map and the shared state again so the next test, or another suite, does not
    // inherit them.
    void TearDown() override
    {
        p40716_application::ScalaMapInForce::getInstance()->resetMap();
        testsupport::resetApplicationState();
    }

    juce::File file(const char* name) const { return folder.getFolder().getChildFile(name); }

    // Members initialize in declaration order: folder must exist before previousFile and
    // presetFolder call file(), and presetFolder before it is given to processor.
    testsupport::ScopedTemporaryFolder folder;
    juce::File previousFile = file("previous.qrvllib");
    juce::File presetFolder = file("Preset Data");
    FileAccessProcessor processor{presetFolder};
};

// The tuning editor working on user scale 3 (editor target 9) or user octave 2 (target 1).
void editUserScale3()
{
    ui::tuningEditorState.editTarget = 9;
    p40716_data::CurrentTuneScaleData::getInstance()->selectForEditing(3);
}

void editUserOctave2()
{
    ui::tuningEditorState.editTarget = 1;
    p40716_data::CurrentTuneOctData::getInstance()->selectForEditing(1);
}

// A row's name as a test name: its letters only.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& testCase)
{
    // Keeps ASCII letters only, because gtest accepts only letters, digits and underscores in
    // parameter names; "importScala into a user scale" becomes "importScalaintoauserscale".
    return juce::String(testCase.param.name)
        .retainCharacters("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")
        .toStdString();
}

// The document file expected after a success: unchanged previousFile, the file just read or
// written, or no file at all.
enum class DocumentFile
{
    keepsPrevious,
    takesTheFile,
    untitled
};

struct SuccessCase
{
    const char* name;
    // Makes the file to read, or names the file to write.
    std::function<juce::File(const juce::File& folder)> prepare;
    // Runs the operation on the prepared file and returns its code, 0 for success.
    std::function<int(FileAccessProcessor&, const juce::File&)> operate;
    // The operation's own effect on the model or on the file it wrote.
    std::function<bool(const juce::File&)> hasTakenEffect;
    // The last undoable step afterwards; empty when the history is cleared.
    const char* undoDescription;
    // Whether the edited mark is expected to be set afterwards.
    bool edited;
    DocumentFile document;
    // Whether at least one data-change broadcast is expected.
    bool announcesDataChange;
};

void PrintTo(const SuccessCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileAccessSuccess : public FileAccessTest, public testing::WithParamInterface<SuccessCase>
{
};

// Reading a library or importing an old editor file clears the undo history, unmarks the edit and
// sets the document file. Legacy import leaves the document untitled. The other rows keep
// previousFile and leave the setup's rename, "PasteProgramName", as the last undo step unless they
// add their own.
const SuccessCase successCases[] = {
    {"readLibrary",
     [](const juce::File& f)
     {
         const auto target = f.getChildFile("open.qrvllib");
         p40716_file::LibraryFileWriter(testsupport::distinctLibrary(2)).write(target);
         return target;
     },
     [](FileAccessProcessor& p, const juce::File& f) { return p.readLibrary(f); },
     [](const juce::File&)
     { return sameLibrary(testsupport::centerLibrary(), testsupport::distinctLibrary(2)); },
     "", false, DocumentFile::takesTheFile, true},
    {"writeLibrary", [](const juce::File& f) { return f.getChildFile("save.qrvllib"); },
     [](FileAccessProcessor& p, const juce::File& f) { return p.writeLibrary(f); },
     [](const juce::File& f)
     {
         // Reads the written file back and compares it with the library; the name check shows the
         // renamed program 50 was saved too.
         LibraryData written;
         return p40716_file::LibraryFileReader(written).read(f) == 0 &&
                sameLibrary(written, testsupport::centerLibrary()) &&
                written.program(50).getName().trimEnd() == "Before";
     },
     "PasteProgramName", false, DocumentFile::takesTheFile, false},
    {"readProgram",
     [](const juce::File& f)
     {
         const auto target = f.getChildFile("one.qrvlprog");
         p40716_file::ProgramFileWriter(testsupport::distinctProgram(9)).write(target);
         return target;
     },
     [](FileAccessProcessor& p, const juce::File& f) { return p.readProgram(f, 7); },
     [](const juce::File&)
     { return testsupport::centerLibrary().program(7) == testsupport::distinctProgram(9); },
     "LoadProgram", true, DocumentFile::keepsPrevious, true},
    {"writeProgram", [](const juce::File& f) { return f.getChildFile("one.qrvlprog"); },
     [](FileAccessProcessor& p, const juce::File& f) { return p.writeProgram(f, 50); },
     [](const juce::File& f)
     {
         // The program file must hold program 50 with its rename.
         p40716_data::ProgramData written;
         return p40716_file::ProgramFileReader(written).read(f) == 0 &&
                written == testsupport::centerLibrary().program(50) &&
                written.getName().trimEnd() == "Before";
     },
     "PasteProgramName", true, DocumentFile::keepsPrevious, false},
    {"readTuneScale",
     [](const juce::File& f)
     {
         const auto target = f.getChildFile("one.qrvltuns");
         p40716_file::TuneScaleFileWriter(testsupport::distinctScale(9)).write(target);
         return target;
     },
     [](FileAccessProcessor& p, const juce::File& f) { return p.readTuneScale(f, 3); },
     [](const juce::File&)
     { return testsupport::centerLibrary().scale(3).getNotes() == testsupport::distinctScale(9).getNotes(); },
     "LoadTuneScale", true, DocumentFile::keepsPrevious, true},
    {"readTuneOct",
     [](const juce::File& f)
     {
         const auto target = f.getChildFile("one.qrvltuno");
         p40716_file::TuneOctFileWriter(testsupport::distinctOctave(9)).write(target);
         return target;
     },
     [](FileAccessProcessor& p, const juce::File& f) { return p.readTuneOct(f, 2); },
     [](const juce::File&) {
         return testsupport::centerLibrary().octave(2).getNotes() ==
                testsupport::distinctOctave(9).getNotes();
     },
     "LoadTuneOct", true, DocumentFile::keepsPrevious, true},
    {"writeTuneScale", [](const juce::File& f) { return f.getChildFile("one.qrvltuns"); },
     [](FileAccessProcessor& p, const juce::File& f) { return p.writeTuneScale(f, 4); },
     [](const juce::File& f)
     {
         p40716_data::TuneScaleData written;
         return p40716_file::TuneScaleFileReader(written).read(f) == 0 &&
                written == testsupport::centerLibrary().scale(4);
     },
     "PasteProgramName", true, DocumentFile::keepsPrevious, false},
    {"writeTuneOct", [](const juce::File& f) { return f.getChildFile("one.qrvltuno"); },
     [](FileAccessProcessor& p, const juce::File& f) { return p.writeTuneOct(f, 5); },
     [](const juce::File& f)
     {
         p40716_data::TuneOctData written;
         return p40716_file::TuneOctFileReader(written).read(f) == 0 &&
                written == testsupport::centerLibrary().octave(5);
     },
     "PasteProgramName", true, DocumentFile::keepsPrevious, false},
    {"importScala into a user scale",
     [](const juce::File& f)
     {
         editUserScale3();
         return withText(f.getChildFile("equal.scl"), equalTemperament);
     },
     [](FileAccessProcessor& p, const juce::File& f) { return p.importScala(f); },
     [](const juce::File&) { return keysRiseBySemitones(testsupport::centerLibrary().scale(3), 0); },
     "PasteTuneScale", true, DocumentFile::keepsPrevious, true},
    {"importScala into a user octave",
     [](const juce::File& f)
     {
         editUserOctave2();
         return withText(f.getChildFile("equal.scl"), equalTemperament);
     },
     [](FileAccessProcessor& p, const juce::File& f) { return p.importScala(f); },
     [](const juce::File&) { return keysRiseBySemitones(testsupport::centerLibrary().octave(1), 0); },
     "PasteTuneOct", true, DocumentFile::keepsPrevious, true},
    {"importMap", [](const juce::File& f) { return withText(f.getChildFile("up.kbm"), semitoneUpMap); },
     [](FileAccessProcessor& p, const juce::File& f) { return p.importMap(f); },
     [](const juce::File&) { return mapFileName() == "up.kbm"; }, "PasteProgramName", true,
     DocumentFile::keepsPrevious, true},
    {"exportScala of a user scale", [](const juce::File& f) { return f.getChildFile("out.scl"); },
     [](FileAccessProcessor& p, const juce::File& f) { return p.exportScala(f, 8); },
     [](const juce::File& f)
     {
         const auto lines = juce::StringArray::fromLines(f.loadFileAsString());
         return lines[0] == "! out.scl" && lines[3] == "128";
     },
     "PasteProgramName", true, DocumentFile::keepsPrevious, false},
    {"exportScala of a user octave", [](const juce::File& f) { return f.getChildFile("out.scl"); },
     [](FileAccessProcessor& p, const juce::File& f) { return p.exportScala(f, 0); },
     [](const juce::File& f) { return juce::StringArray::fromLines(f.loadFileAsString())[3] == "12"; },
     "PasteProgramName", true, DocumentFile::keepsPrevious, false},
    {"exportMap", [](const juce::File& f) { return f.getChildFile("out.kbm"); },
     [](FileAccessProcessor& p, const juce::File& f) { return p.exportMap(f, 11); },
     [](const juce::File& f)
     {
         const auto lines = juce::StringArray::fromLines(f.loadFileAsString());
         // The map file starts with its own name and puts the map size, 128, right after the "!
         // Size of map:" line.
         return lines[0] == "! out.kbm" && lines.indexOf("! Size of map:") == 2 && lines[3] == "128";
     },
     "PasteProgramName", true, DocumentFile::keepsPrevious, false},
    {"writePresetFile", [](const juce::File& f) { return f.getChildFile("mine.qrvlpreset"); },
     [](FileAccessProcessor& p, const juce::File& f)
     {
         // Only dataID is set; the reader must return it unchanged.
         p40716_data::PresetInformation information;
         information.dataID = "Mine";
         return p.writePresetFile(f, information);
     },
     [](const juce::File& f)
     {
         p40716_data::PresetData written;
         return p40716_file::PresetFileReader(written).read(f) == 0 &&
                written.getInformation().dataID == "Mine" &&
                written.program(50).getName().trimEnd() == "Before";
     },
     "PasteProgramName", true, DocumentFile::keepsPrevious, false},
    {"importQuenorEditorFile",
     [](const juce::File& f)
     { return writeLegacyFile(f.getChildFile("old.qrvle_all"), testsupport::distinctLibrary(3)); },
     [](FileAccessProcessor& p, const juce::File& f) { return p.importQuenorEditorFile(f); },
     [](const juce::File&)
     {
         // After legacy import the program images match the source, each program carries default
         // information, and scale 0 equals a default TuneScaleData.
         const auto legacy = testsupport::distinctLibrary(3);
         for (int i = 0; i < LibraryData::numPrograms; ++i)
             if (testsupport::centerLibrary().program(i).getImage() != legacy.program(i).getImage() ||
                 testsupport::centerLibrary().program(i).getInformation() !=
                     p40716_data::ProgramInformation())
                 return false;
         return testsupport::centerLibrary().scale(0) == p40716_data::TuneScaleData();
     },
     "", false, DocumentFile::untitled, true},
};

TEST_P(FileAccessSuccess, OperationUpdatesTheModelAndTheDocumentAsItsRowSays)
{
    const auto& c = GetParam();
    // Files are prepared and their messages pumped before the counter exists, so preparation is
    // not counted as a change.
    const auto target = c.prepare(folder.getFolder());
    testsupport::pumpMessages();
    DataChangeCounter dataChanges;

    ASSERT_EQ(c.operate(processor, target), 0);
    testsupport::pumpMessages();

    EXPECT_TRUE(c.hasTakenEffect(target));
    EXPECT_EQ(testsupport::centerUndoManager().getUndoDescription(), juce::String(c.undoDescription));
    // An empty expected description means the history is cleared, so nothing can be undone.
    EXPECT_EQ(testsupport::centerUndoManager().canUndo(), juce::String(c.undoDescription).isNotEmpty());
    EXPECT_EQ(isEdited(), c.edited);
    // Maps the row's DocumentFile choice to the file the status must hold.
    const auto expectedFile = c.document == DocumentFile::takesTheFile
                                  ? target
                                  : (c.document == DocumentFile::untitled ? juce::File() : previousFile);
    EXPECT_EQ(documentFile(), expectedFile);
    // Only whether any announcement came is checked, not how many.
    EXPECT_EQ(dataChanges.count > 0, c.announcesDataChange);
}

INSTANTIATE_TEST_SUITE_P(FileAccessProcessor, FileAccessSuccess, testing::ValuesIn(successCases),
                         caseName<SuccessCase>);

struct FileFailureCase
{
    const char* name;
    // Makes a file the operation cannot read, or a target it cannot write.
    std::function<juce::File(const juce::File& folder)> prepare;
    std::function<int(FileAccessProcessor&, const juce::File&)> operate;
    int code;
};

void PrintTo(const FileFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileAccessFailure : public FileAccessTest, public testing::WithParamInterface<FileFailureCase>
{
};

// Plain text where an archive is expected: the archive readers fail with
// ReadErrorFailedToUncompressZipFile.
juce::File noArchive(const juce::File& folder)
{
    return withText(folder.getChildFile("text.qrvllib"), "not an archive");
}

// A folder where the file should go: it cannot be replaced by a file.
juce::File folderInTheWay(const juce::File& folder)
{
    // A directory at the target path makes writers fail with WriteErrorDeleteFile.
    const auto target = folder.getChildFile("taken.out");
    target.createDirectory();
    return target;
}

juce::File inMissingFolder(const juce::File& folder)
{
    // The parent folder does not exist: writers give WriteErrorOpenFile, and importScala gives
    // ReadErrorOpenFile.
    return folder.getChildFile("missing").getChildFile("file.out");
}

juce::File programFile(const juce::File& folder)
{
    // A valid program file: reading it as a scale or an octave gives the matching DataMissing
    // error.
    const auto target = folder.getChildFile("one.qrvlprog");
    p40716_file::ProgramFileWriter(testsupport::distinctProgram(4)).write(target);
    return target;
}

// Each row pairs a bad input or target with the exact code the operation must return.
const FileFailureCase fileFailureCases[] = {
    {"readLibrary", noArchive, [](FileAccessProcessor& p, const juce::File& f) { return p.readLibrary(f); },
     file::ReadErrorFailedToUncompressZipFile},
    {"writeLibrary", folderInTheWay,
     [](FileAccessProcessor& p, const juce::File& f) { return p.writeLibrary(f); },
     file::WriteErrorDeleteFile},
    {"readProgram", noArchive,
     [](FileAccessProcessor& p, const juce::File& f) { return p.readProgram(f, 3); },
     file::ReadErrorFailedToUncompressZipFile},
    {"writeProgram", inMissingFolder,
     [](FileAccessProcessor& p, const juce::File& f) { return p.writeProgram(f, 3); },
     file::WriteErrorOpenFile},
    {"readTuneScale", programFile,
     [](FileAccessProcessor& p, const juce::File& f) { return p.readTuneScale(f, 1); },
     file::ReadErrorTuneScaleDataMissing},
    {"readTuneOct", programFile,
     [](FileAccessProcessor& p, const juce::File& f) { return p.readTuneOct(f, 1); },
     file::ReadErrorTuneOctDataMissing},
    {"writeTuneScale", inMissingFolder,
     [](FileAccessProcessor& p, const juce::File& f) { return p.writeTuneScale(f, 1); },
     file::WriteErrorOpenFile},
    {"writeTuneOct", folderInTheWay,
     [](FileAccessProcessor& p, const juce::File& f) { return p.writeTuneOct(f, 1); },
     file::WriteErrorDeleteFile},
    {"importScala",
     [](const juce::File& f) { return withText(f.getChildFile("bad.scl"), "bad\n2\n1.0-\n2/1\n"); },
     [](FileAccessProcessor& p, const juce::File& f) { return p.importScala(f); },
     file::ReadErrorFailedToImportScalaData},
    {"importScala of a missing file", inMissingFolder,
     [](FileAccessProcessor& p, const juce::File& f) { return p.importScala(f); }, file::ReadErrorOpenFile},
    {"importMap",
     [](const juce::File& f)
     { return withText(f.getChildFile("bad.kbm"), "2\n0\n127\n60\n69\n440\n2\n0\nx\n"); },
     [](FileAccessProcessor& p, const juce::File& f) { return p.importMap(f); },
     file::ReadErrorFailedToImportMapData},
    {"exportScala", folderInTheWay,
     [](FileAccessProcessor& p, const juce::File& f) { return p.exportScala(f, 7); },
     file::WriteErrorDeleteFile},
    {"exportMap", inMissingFolder,
     [](FileAccessProcessor& p, const juce::File& f) { return p.exportMap(f, 2); }, file::WriteErrorOpenFile},
    {"importPresetFile", noArchive,
     [](FileAccessProcessor& p, const juce::File& f) { return p.importPresetFile(f); },
     file::ReadErrorFailedToImportPresetData},
    {"writePresetFile", folderInTheWay,
     [](FileAccessProcessor& p, const juce::File& f) { return p.writePresetFile(f, {}); },
     file::WriteErrorDeleteFile},
    {"importQuenorEditorFile", noArchive,
     [](FileAccessProcessor& p, const juce::File& f) { return p.importQuenorEditorFile(f); },
     file::ReadErrorInvalidType3},
};

TEST_P(FileAccessFailure, FailedOperationReturnsItsCodeAndChangesNothing)
{
    const auto& c = GetParam();
    // The snapshot and both counters come after preparation and pumping, so only the operation's
    // own effects are compared.
    const auto target = c.prepare(folder.getFolder());
    testsupport::pumpMessages();
    const DocumentSnapshot before;
    DataChangeCounter dataChanges;
    PresetChangeCounter presetChanges;

    EXPECT_EQ(c.operate(processor, target), c.code);
    testsupport::pumpMessages();

    expectUnchanged(before);
    EXPECT_EQ(dataChanges.count, 0);
    EXPECT_EQ(presetChanges.count, 0);
}

INSTANTIATE_TEST_SUITE_P(FileAccessProcessor, FileAccessFailure, testing::ValuesIn(fileFailureCases),
                         caseName<FileFailureCase>);

// Opening a file sets a new unedited baseline, and undoing every later step must return both the
// mark and the content to it.
TEST_F(FileAccessTest, UndoingEveryEditAfterOpeningAFileClearsTheEditedMarkAgain)
{
    const auto opened = file("open.qrvllib");
    ASSERT_EQ(p40716_file::LibraryFileWriter(testsupport::distinctLibrary(2)).write(opened), 0);
    const auto program = file("one.qrvlprog");
    ASSERT_EQ(p40716_file::ProgramFileWriter(testsupport::distinctProgram(9)).write(program), 0);

    ASSERT_EQ(processor.readLibrary(opened), 0);
    EXPECT_FALSE(isEdited());
    ASSERT_EQ(processor.readProgram(program, 4), 0);
    p40716_application::renameProgram(5, "Renamed");
    p40716_application::cutProgram(6);
    EXPECT_TRUE(isEdited());

    // Undoes one step at a time until the history is empty.
    while (testsupport::centerUndoManager().canUndo())
        testsupport::centerUndoManager().undo();

    EXPECT_FALSE(isEdited());
    EXPECT_TRUE(sameLibrary(testsupport::centerLibrary(), testsupport::distinctLibrary(2)));
}

// Written presets keep the program images but empty the programmer and comment texts of every
// program.
TEST_F(FileAccessTest, APresetFileMadeFromTheLibraryCarriesEmptyProgrammerAndCommentTextsForAll100Programs)
{
    p40716_data::PresetInformation information;
    information.dataID = "From Library";
    information.name = "My Sounds";
    // numOfProg is set so the whole information must survive the round trip, not just the id.
    information.numOfProg = 42;
    const auto target = file("mine.qrvlpreset");

    ASSERT_EQ(processor.writePresetFile(target, information), 0);

    p40716_data::PresetData written;
    ASSERT_EQ(p40716_file::PresetFileReader(written).read(target), 0);
    EXPECT_EQ(written.getInformation(), information);
    for (int i = 0; i < p40716_data::PresetData::numPrograms; ++i)
    {
        // The source programmer text is non-empty, so the empty texts read back prove they were
        // cleared.
        ASSERT_FALSE(testsupport::centerLibrary().program(i).getInformation().getProgrammer().isEmpty());
        EXPECT_EQ(written.program(i).getImage(), testsupport::centerLibrary().program(i).getImage()) << i;
        EXPECT_TRUE(written.program(i).getInformation().getProgrammer().isEmpty()) << i;
        EXPECT_TRUE(written.program(i).getInformation().getComment().isEmpty()) << i;
    }
}

// The target is a directory, so the .scl cannot replace it; the directory must remain and no file
// may be left in the folder.
TEST_F(FileAccessTest, ExportingAScaleWhoseSclCannotBeWrittenGivesTheWriteError)
{
    const auto scl = file("tuning.scl");
    ASSERT_TRUE(scl.createDirectory());

    EXPECT_EQ(processor.exportScala(scl, 6), file::WriteErrorDeleteFile);
    EXPECT_TRUE(scl.isDirectory());
    // findFiles counts files only, so the directory itself is not counted.
    EXPECT_EQ(folder.getFolder().getNumberOfChildFiles(juce::File::findFiles), 0);
}

TEST_F(FileAccessTest, ScalaImportGoesThroughTheMapInForceUntilAScaleOfAnotherSizeDropsIt)
{
    editUserScale3();
    // The map is imported first, so the following scale import is mapped through it.
    ASSERT_EQ(processor.importMap(withText(file("up.kbm"), semitoneUpMap)), 0);
    ASSERT_EQ(processor.importScala(withText(file("equal.scl"), equalTemperament)), 0);
    // Key 127 would sound above the highest pitch a user scale holds.
    EXPECT_TRUE(keysRiseBySemitones(testsupport::centerLibrary().scale(3), 1, 127));
    EXPECT_EQ(mapFileName(), "up.kbm");

    // A scale whose size differs from the map's 12 drops the map in force.
    ASSERT_EQ(processor.importScala(withText(file("seven.scl"), sevenNotes)), 0);
    EXPECT_EQ(mapFileName(), "");
    // Without the map, key 7 of the seven-step scale lies one full 1200-cent period, 12 semitones,
    // up.
    EXPECT_EQ(testsupport::centerLibrary().scale(3).getSemitone(7), 12);
}

TEST_F(FileAccessTest, ScalaImportGoesIntoTheTuningSelectedInTheEditor)
{
    p40716_data::CurrentTuneScaleData::getInstance()->selectForEditing(0);
    // The editor target decides where the import goes: 10 means user scale 4, even though scale 0
    // is selected for editing.
    ui::tuningEditorState.editTarget = 10;
    const auto scale0 = testsupport::centerLibrary().scale(0);

    ASSERT_EQ(processor.importScala(withText(file("equal.scl"), equalTemperament)), 0);

    EXPECT_TRUE(keysRiseBySemitones(testsupport::centerLibrary().scale(4), 0));
    EXPECT_EQ(testsupport::centerLibrary().scale(0), scale0);
}

TEST_F(FileAccessTest, UndoOfAScalaImportRestoresTheTuning)
{
    editUserOctave2();
    const auto before = testsupport::centerLibrary().octave(1);
    ASSERT_EQ(processor.importScala(withText(file("equal.scl"), equalTemperament)), 0);
    ASSERT_NE(testsupport::centerLibrary().octave(1), before);

    // A single undo reverts the whole import.
    testsupport::centerUndoManager().undo();

    EXPECT_EQ(testsupport::centerLibrary().octave(1), before);
}

class FileAccessPresets : public FileAccessTest
{
protected:
    juce::File presetFile(const char* dataID, int seed) const
    {
        // The file is named by dataID, with the .qrvlpreset extension.
        const auto target = file(dataID).withFileExtension(".qrvlpreset");
        p40716_file::PresetFileWriter(testsupport::distinctPreset(dataID, seed)).write(target);
        return target;
    }
};

TEST_F(FileAccessPresets, ImportedPresetFilesAreListedInImportOrderAndAnnounced)
{
    PresetChangeCounter presetChanges;
    ASSERT_EQ(processor.importPresetFile(presetFile("First", 1)), 0);
    ASSERT_EQ(processor.importPresetFile(presetFile("Second", 2)), 0);
    testsupport::pumpMessages();

    ASSERT_EQ(presets().getNumPresets(), 2);
    EXPECT_EQ(presets().preset(0), testsupport::distinctPreset("First", 1));
    EXPECT_EQ(presets().preset(1), testsupport::distinctPreset("Second", 2));
    // Two imports yield one announcement once messages are pumped, and presets add no undo step.
    EXPECT_EQ(presetChanges.count, 1);
    EXPECT_EQ(testsupport::centerUndoManager().getUndoDescription(), "PasteProgramName")
        << "presets bypass the undo history";
}

TEST_F(FileAccessPresets, AFailingPresetFileEndsTheRefillAndAnnouncesNothing)
{
    ASSERT_EQ(processor.importPresetFile(presetFile("First", 1)), 0);
    ASSERT_EQ(processor.importPresetFile(presetFile("Second", 2)), 0);
    ASSERT_EQ(processor.importPresetFile(presetFile("Third", 3)), 0);
    // Installed copies live in presetFolder as .iqrvlpreset files; damaging the third makes
    // reloading it fail.
    ASSERT_TRUE(presetFolder.getChildFile("Third.iqrvlpreset").replaceWithText("damaged"));
    testsupport::pumpMessages();
    PresetChangeCounter presetChanges;

    // Reloading stops at the damaged file, keeps the two read before it, and announces nothing.
    EXPECT_EQ(processor.loadPresetLibraries(), file::ReadErrorFailedToUncompressZipFile);
    testsupport::pumpMessages();

    EXPECT_EQ(presets().getNumPresets(), 2);
    EXPECT_EQ(presetChanges.count, 0);
}

TEST_F(FileAccessPresets, LoadingTwiceListsEachInstalledPresetOnce)
{
    // Importing already lists the preset; reloading the folder must not add it a second time.
    ASSERT_EQ(processor.importPresetFile(presetFile("Only", 1)), 0);
    ASSERT_EQ(processor.loadPresetLibraries(), 0);
    EXPECT_EQ(presets().getNumPresets(), 1);
}
} // namespace
