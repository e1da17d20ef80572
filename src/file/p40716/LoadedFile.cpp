/*
 * Turns any readable file of the family, or a library already in memory, into a LoadedFile: lists
 * of numbered programs, scales and octaves plus optional preset information. loadFile picks a
 * loader from the extension's kind. Each loader reads into a local record with the matching reader
 * and appends to the lists only when the read succeeds. loadFile then moves the result into the
 * caller's LoadedFile only on success. Numbers are place indexes plus one, and files holding a
 * single record list it as number 1.
 */
#include "file/p40716/LoadedFile.h"

#include "file/FileErrorCodes.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/PresetFileReader.h"
#include "file/p40716/ProgramFileReader.h"
#include "file/p40716/QuenorEditorLibraryDataImporter.h"
#include "file/p40716/SyxFileReader.h"
#include "file/p40716/TuneOctFileReader.h"
#include "file/p40716/TuneScaleFileReader.h"

namespace p40716_file
{
namespace
{
using p40716_data::LibraryData;

// Appends every program place, filled or not, so place 0 appears as number 1 and the last place as
// numPrograms.
void addPrograms(const LibraryData& library, LoadedFile& loaded)
{
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        loaded.programs.push_back({i + 1, library.program(i)});
}

void addTunings(const LibraryData& library, LoadedFile& loaded)
{
    for (int i = 0; i < LibraryData::numScales; ++i)
        loaded.scales.push_back({i + 1, library.scale(i)});
    for (int i = 0; i < LibraryData::numOctaves; ++i)
        loaded.octaves.push_back({i + 1, library.octave(i)});
}

// The record is appended only when the read returns no error, so a failed read leaves the list
// unchanged.
template <typename Reader, typename Record>
int loadOne(const juce::File& file, std::vector<Numbered<Record>>& records)
{
    Record record;
    const int code = Reader(record).read(file);
    if (code == file::ReadErrorNoError)
        records.push_back({1, record});
    return code;
}

// Reads into a local LibraryData, so a failed read adds nothing; a good read lists every program,
// scale and octave place.
int loadLibrary(const juce::File& file, LoadedFile& loaded)
{
    LibraryData library;
    const int code = LibraryFileReader(library).read(file);
    if (code == file::ReadErrorNoError)
    {
        addPrograms(library, loaded);
        addTunings(library, loaded);
    }
    return code;
}

// On success every program place of the preset is listed and its information is kept; on failure
// neither programs nor preset are touched.
int loadPreset(const juce::File& file, LoadedFile& loaded)
{
    p40716_data::PresetData preset;
    const int code = PresetFileReader(preset).read(file);
    if (code != file::ReadErrorNoError)
        return code;
    for (int i = 0; i < p40716_data::PresetData::numPrograms; ++i)
        loaded.programs.push_back({i + 1, preset.program(i)});
    loaded.preset = preset.getInformation();
    return code;
}

int loadLegacy(const juce::File& file, LoadedFile& loaded)
{
    LibraryData library;
    const int code = QuenorEditorLibraryDataImporter(library).read(file);
    // The legacy tool kept no tunings, so the file shows none.
    if (code == file::ReadErrorNoError)
        addPrograms(library, loaded);
    return code;
}

// A single-program dump is listed first as number 1. Then only places whose present flag is set
// are listed, each numbered by place; for example, programPresent[4] alone gives one program
// numbered 5.
int loadSyx(const juce::File& file, LoadedFile& loaded)
{
    SyxFileContents contents;
    const int code = SyxFileReader(contents).read(file);
    if (code != file::ReadErrorNoError)
        return code;
    if (contents.isSingleProgram())
        loaded.programs.push_back({1, *contents.currentProgram});
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        if (contents.programPresent[static_cast<size_t>(i)])
            loaded.programs.push_back({i + 1, contents.library.program(i)});
    for (int i = 0; i < LibraryData::numScales; ++i)
        if (contents.scalePresent[static_cast<size_t>(i)])
            loaded.scales.push_back({i + 1, contents.library.scale(i)});
    for (int i = 0; i < LibraryData::numOctaves; ++i)
        if (contents.octavePresent[static_cast<size_t>(i)])
            loaded.octaves.push_back({i + 1, contents.library.octave(i)});
    return code;
}

// Both preset kinds give "preset". ScalaScale and Unknown fall to the empty string, which loadFile
// then pairs with ReadErrorInvalidType.
const char* kindName(FileKind kind)
{
    switch (kind)
    {
    case FileKind::Library:
        return "library";
    case FileKind::Program:
        return "program";
    case FileKind::Preset:
    case FileKind::InstalledPreset:
        return "preset";
    case FileKind::Scale:
        return "scale";
    case FileKind::Octave:
        return "octave";
    case FileKind::Legacy:
        return "legacy";
    case FileKind::Syx:
        return "syx";
    default:
        return "";
    }
}
} // namespace

LoadedFile libraryContents(const LibraryData& library)
{
    LoadedFile contents;
    contents.kind = "library";
    addPrograms(library, contents);
    addTunings(library, contents);
    return contents;
}

// Lists exactly the indexes in items, in their order, each numbered index + 1; an index given
// twice appears twice. Each index must be a valid place of library.
LoadedFile contentsOf(const p40716_data::DeviceMemoryItems& items, const LibraryData& library)
{
    LoadedFile contents;
    contents.kind = "library";
    for (const auto index : items.programs)
        contents.programs.push_back({index + 1, library.program(index)});
    for (const auto index : items.scales)
        contents.scales.push_back({index + 1, library.scale(index)});
    for (const auto index : items.octaves)
        contents.octaves.push_back({index + 1, library.octave(index)});
    return contents;
}

// found.kind is set before reading. Because found is moved into loaded only on success, a failed
// read leaves the caller's contents as they were. Kinds with no loader here, .scl included, return
// ReadErrorInvalidType without reading.
int loadFile(const juce::File& file, LoadedFile& loaded)
{
    const auto kind = fileKindOf(file);
    LoadedFile found;
    found.kind = kindName(kind);
    int code = file::ReadErrorInvalidType;
    switch (kind)
    {
    case FileKind::Library:
        code = loadLibrary(file, found);
        break;
    case FileKind::Program:
        code = loadOne<ProgramFileReader>(file, found.programs);
        break;
    case FileKind::Preset:
    case FileKind::InstalledPreset:
        code = loadPreset(file, found);
        break;
    case FileKind::Scale:
        code = loadOne<TuneScaleFileReader>(file, found.scales);
        break;
    case FileKind::Octave:
        code = loadOne<TuneOctFileReader>(file, found.octaves);
        break;
    case FileKind::Legacy:
        code = loadLegacy(file, found);
        break;
    case FileKind::Syx:
        code = loadSyx(file, found);
        break;
    default:
        break;
    }
    if (code == file::ReadErrorNoError)
        loaded = std::move(found);
    return code;
}
} // namespace p40716_file
