/*
 * Moves the library, single programs, tunings, SysEx dumps, Scala files and presets between files
 * and the model held by the data center. Each reader fills a local record, and only an error-free
 * read reaches the model. Either adoptLibrary replaces the whole library, resetting file name,
 * edited flag and undo history, or edit-transaction functions load single places. Writers read the
 * library directly and return the writer's code unchanged. Preset installing depends on a preset
 * folder derived from the settings folder; without one, imports fail and loading finds no presets.
 */
#include "app/p40716/file/FileAccessProcessor.h"

#include "app/ApplicationUndoManager.h"
#include "app/DataChangeBroadcaster.h"
#include "app/DataEditStatus.h"
#include "app/LastSavedFileStatus.h"
#include "app/p40716/CurrentProgramData.h"
#include "app/p40716/CurrentTuneOctData.h"
#include "app/p40716/CurrentTuneScaleData.h"
#include "app/p40716/EditTransactions.h"
#include "app/p40716/collection/CollectionFeed.h"
#include "app/p40716/file/ScalaMapInForce.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "app/uistate/EditorPageState.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "data/p40716/DataCenter.h"
#include "data/p40716/PresetData.h"
#include "file/FileErrorCodes.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/OctScalaFileWriter.h"
#include "file/p40716/PresetFileManager.h"
#include "file/p40716/PresetFileReader.h"
#include "file/p40716/PresetFileWriter.h"
#include "file/p40716/ProgramFileReader.h"
#include "file/p40716/ProgramFileWriter.h"
#include "file/p40716/QuenorEditorLibraryDataImporter.h"
#include "file/p40716/ScalaDataImporter.h"
#include "file/p40716/ScaleScalaFileWriter.h"
#include "file/p40716/SyxFileReader.h"
#include "file/p40716/SyxFileWriter.h"
#include "file/p40716/TuneOctFileReader.h"
#include "file/p40716/TuneOctFileWriter.h"
#include "file/p40716/TuneScaleFileReader.h"
#include "file/p40716/TuneScaleFileWriter.h"

namespace p40716_application
{
namespace
{
p40716_data::LibraryData& library()
{
    return p40716_data::DataCenter::getInstance()->library();
}

void announceDataChange()
{
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
}

juce::File defaultPresetFolder()
{
    // Without a settings folder this gives an empty File, which the preset methods check for.
    const auto settingsFolder = p40716_preferences::PreferencesData::getInstance()->getPreferencesFolder();
    return settingsFolder != juce::File()
               ? settingsFolder.getChildFile(p40716_file::PresetFileManager::folderName)
               : juce::File();
}

// Only a record that was read completely and checked reaches the model.
template <typename Reader, typename Record, typename Adopt>
int readThenAdopt(const juce::File& file, Adopt adopt)
{
    // The record starts fresh, so a failed read never mixes with model data.
    Record read;
    const auto code = Reader(read).read(file);
    // Only ReadErrorNoError lets adopt run; any other code leaves the model untouched.
    if (code == file::ReadErrorNoError)
        adopt(read);
    // The code is returned in every case, so the caller can report why a read failed.
    return code;
}

enum class ScalaExport
{
    scaleFile,
    mapFile
};

// editTarget as the tuning editor counts: 0...5 user octaves, 6...11 user scales.
int exportTuning(const juce::File& file, int editTarget, ScalaExport kind)
{
    // A temporary state object is used only for its mapping from editTarget to a scale or octave
    // index; editTarget 7 takes the scale branch, editTarget 2 the octave one.
    ui::TuningEditorState target;
    target.editTarget = editTarget;
    if (target.isScaleTarget())
    {
        p40716_file::ScaleScalaFileWriter writer(library().scale(target.scaleIndex()));
        // The same writer writes either a scale file or a map file, by kind.
        return kind == ScalaExport::mapFile ? writer.writeMap(file) : writer.write(file);
    }
    p40716_file::OctScalaFileWriter writer(library().octave(target.octaveIndex()));
    return kind == ScalaExport::mapFile ? writer.writeMap(file) : writer.write(file);
}

// The importer writes into the editor model's edit buffer only when the whole import worked;
// the buffer then reaches the library as one undoable tuning edit.
template <typename EditorModel, typename StoreEdit>
int importIntoEditor(EditorModel& editor, int index, const juce::File& file, StoreEdit storeEdit)
{
    // The model follows the editor's selection; make sure it holds the selected tuning.
    if (editor.getEditedIndex() != index)
        editor.selectForEditing(index);
    const auto code =
        p40716_file::ScalaDataImporter(editor, ScalaMapInForce::getInstance()->map()).read(file);
    // On failure storeEdit is skipped, so the library keeps its tuning.
    if (code != file::ReadErrorNoError)
        return code;
    // The edit is stored before listeners are told, so they see the stored tuning.
    storeEdit(index);
    editor.tuningChanged();
    return code;
}
} // namespace

// The default preset folder lies in the settings folder and may be empty.
FileAccessProcessor::FileAccessProcessor() : FileAccessProcessor(defaultPresetFolder()) {}

FileAccessProcessor::FileAccessProcessor(const juce::File& presetFolderToUse)
    : presetFolder(presetFolderToUse)
{
}

void FileAccessProcessor::adoptLibrary(const p40716_data::LibraryData& newLibrary,
                                       const juce::File& documentFile)
{
    // The library is replaced before listeners hear of it; the current program is then refreshed,
    // and the document state is reset to the new file.
    library().assign(newLibrary);
    announceDataChange();
    p40716_data::CurrentProgramData::getInstance()->refreshIfLibraryProgram();
    application::LastSavedFileStatus::getInstance()->setFile(documentFile);
    application::DataEditStatus::getInstance()->clearEdited();
    // Undo history is cleared because its steps refer to the library that was replaced.
    application::ApplicationUndoManager::getInstance()->clearUndoHistory();
}

int FileAccessProcessor::readLibrary(const juce::File& file)
{
    return readThenAdopt<p40716_file::LibraryFileReader, p40716_data::LibraryData>(
        file, [this, &file](const p40716_data::LibraryData& read) { adoptLibrary(read, file); });
}

int FileAccessProcessor::readBackupLibrary(const juce::File& backup)
{
    return readThenAdopt<p40716_file::LibraryFileReader, p40716_data::LibraryData>(
        backup,
        [this, &backup](const p40716_data::LibraryData& read)
        {
            // Adopted with no document file, then made untitled with a name taken from the
            // backup's file name.
            adoptLibrary(read, {});
            application::LastSavedFileStatus::getInstance()->setUntitledFrom(
                backup.getFileNameWithoutExtension());
        });
}

int FileAccessProcessor::writeLibrary(const juce::File& file)
{
    const auto code = p40716_file::LibraryFileWriter(library()).write(file);
    if (code == file::WriteErrorNoError)
    {
        // The file name and the edited flag change only after a successful write; the saved file
        // is also offered to the collection.
        application::LastSavedFileStatus::getInstance()->setFile(file);
        application::DataEditStatus::getInstance()->clearEdited();
        if (auto* feed = CollectionFeed::installed())
            feed->addFiles({file});
    }
    return code;
}

int FileAccessProcessor::readSyx(const juce::File& file, p40716_file::SyxFileContents& contents)
{
    // Only fills contents; adoptSyx decides later what reaches the model.
    return p40716_file::SyxFileReader(contents).read(file);
}

bool FileAccessProcessor::isWholeLibrary(const p40716_file::SyxFileContents& contents)
{
    // A dump counts as the whole library only when it holds exactly as many programs as the
    // library has places.
    return contents.countPrograms() == p40716_data::LibraryData::numPrograms;
}

void FileAccessProcessor::adoptSyx(const p40716_file::SyxFileContents& contents, const juce::String& origin,
                                   int selectedPlace)
{
    if (isWholeLibrary(contents))
    {
        // A whole-library dump replaces the document and becomes untitled, named from its origin.
        adoptLibrary(contents.library, {});
        application::LastSavedFileStatus::getInstance()->setUntitledFrom(
            origin, application::LastSavedFileStatus::Origin::importedFile);
        return;
    }
    if (contents.isSingleProgram())
    {
        // A single program goes to the selected place, not to any place named in the dump.
        loadProgram(selectedPlace, *contents.currentProgram);
        return;
    }
    // The places the dump names, the rest of the library as it is.
    auto merged = library();
    for (int i = 0; i < p40716_data::LibraryData::numPrograms; ++i)
        if (contents.programPresent[static_cast<size_t>(i)])
            merged.program(i) = contents.library.program(i);
    for (int i = 0; i < p40716_data::LibraryData::numScales; ++i)
        if (contents.scalePresent[static_cast<size_t>(i)])
            merged.scale(i) = contents.library.scale(i);
    for (int i = 0; i < p40716_data::LibraryData::numOctaves; ++i)
        if (contents.octavePresent[static_cast<size_t>(i)])
            merged.octave(i) = contents.library.octave(i);
    // The merged library reaches the model through importDumps as a single change.
    importDumps(merged);
}

int FileAccessProcessor::writeSyx(const juce::File& file, const p40716_data::DeviceMemoryItems& items)
{
    return p40716_file::SyxFileWriter(library(), items).write(file);
}

int FileAccessProcessor::readProgram(const juce::File& file, int programIndex)
{
    return readThenAdopt<p40716_file::ProgramFileReader, p40716_data::ProgramData>(
        file, [programIndex](const p40716_data::ProgramData& read) { loadProgram(programIndex, read); });
}

int FileAccessProcessor::writeProgram(const juce::File& file, int programIndex)
{
    return p40716_file::ProgramFileWriter(library().program(programIndex)).write(file);
}

int FileAccessProcessor::readTuneScale(const juce::File& file, int scaleIndex)
{
    return readThenAdopt<p40716_file::TuneScaleFileReader, p40716_data::TuneScaleData>(
        file, [scaleIndex](const p40716_data::TuneScaleData& read) { loadTuneScale(scaleIndex, read); });
}

int FileAccessProcessor::readTuneOct(const juce::File& file, int octaveIndex)
{
    return readThenAdopt<p40716_file::TuneOctFileReader, p40716_data::TuneOctData>(
        file, [octaveIndex](const p40716_data::TuneOctData& read) { loadTuneOct(octaveIndex, read); });
}

int FileAccessProcessor::writeTuneScale(const juce::File& file, int scaleIndex)
{
    return p40716_file::TuneScaleFileWriter(library().scale(scaleIndex)).write(file);
}

int FileAccessProcessor::writeTuneOct(const juce::File& file, int octaveIndex)
{
    return p40716_file::TuneOctFileWriter(library().octave(octaveIndex)).write(file);
}

int FileAccessProcessor::importScala(const juce::File& file)
{
    const auto& target = ui::tuningEditorState;
    // The editor's target decides which model, index and store function the import uses.
    const auto code = target.isScaleTarget()
                          ? importIntoEditor(*p40716_data::CurrentTuneScaleData::getInstance(),
                                             target.scaleIndex(), file, storeTuneScaleEdit)
                          : importIntoEditor(*p40716_data::CurrentTuneOctData::getInstance(),
                                             target.octaveIndex(), file, storeTuneOctEdit);
    // Listeners hear only of a successful import.
    if (code == file::ReadErrorNoError)
        announceDataChange();
    return code;
}

int FileAccessProcessor::importMap(const juce::File& file)
{
    // Imports into the map in force, not into the library, yet still announces a change.
    const auto code = p40716_file::ScalaDataImporter::importMap(file, ScalaMapInForce::getInstance()->map());
    if (code == file::ReadErrorNoError)
        announceDataChange();
    return code;
}

int FileAccessProcessor::exportScala(const juce::File& file, int editTarget)
{
    return exportTuning(file, editTarget, ScalaExport::scaleFile);
}

int FileAccessProcessor::exportMap(const juce::File& file, int editTarget)
{
    return exportTuning(file, editTarget, ScalaExport::mapFile);
}

int FileAccessProcessor::importPresetFile(const juce::File& file)
{
    // Without a settings folder there is nowhere to install presets.
    if (presetFolder == juce::File() || !p40716_file::PresetFileManager(presetFolder).importPresetFile(file))
        return file::ReadErrorFailedToImportPresetData;
    // After installing, every preset file is reloaded, not just the new one.
    return loadPresetLibraries();
}

int FileAccessProcessor::loadPresetLibraries()
{
    auto& presets = p40716_data::DataCenter::getInstance()->presetLibrary();
    // Cleared first, so a reload never doubles presets.
    presets.clear();
    const p40716_file::PresetFileManager manager(presetFolder);
    // No preset folder means no files to read.
    const auto numFiles = presetFolder != juce::File() ? manager.getNumPresetFiles() : 0;
    for (int i = 0; i < numFiles; ++i)
    {
        p40716_data::PresetData preset;
        const auto code = p40716_file::PresetFileReader(preset).read(manager.getPresetFile(i));
        // The first unreadable file ends the load: presets read so far stay, and no change is
        // announced.
        if (code != file::ReadErrorNoError)
            return code;
        presets.addPreset(preset);
    }
    data::PresetDataChangeBroadcaster::getInstance()->notifyPresetDataChanged();
    p40716_data::CurrentProgramData::getInstance()->refreshIfLibraryProgram();
    return file::ReadErrorNoError;
}

int FileAccessProcessor::writePresetFile(const juce::File& file,
                                         const p40716_data::PresetInformation& information)
{
    p40716_data::PresetData preset;
    preset.getInformation() = information;
    for (int i = 0; i < p40716_data::PresetData::numPrograms; ++i)
    {
        auto& program = preset.program(i);
        program = library().program(i);
        // Each program's own information is cleared; only the preset's information is kept.
        program.setInformation({});
    }
    return p40716_file::PresetFileWriter(preset).write(file);
}

int FileAccessProcessor::importQuenorEditorFile(const juce::File& file)
{
    // A legacy library is adopted untitled, like a whole SysEx dump.
    return readThenAdopt<p40716_file::QuenorEditorLibraryDataImporter, p40716_data::LibraryData>(
        file, [this](const p40716_data::LibraryData& imported) { adoptLibrary(imported, {}); });
}
} // namespace p40716_application
