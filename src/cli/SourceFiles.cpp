/*
 * Reads a whole library or a single program from any file kind that holds one, choosing the reader
 * by the file's kind. The preset and .syx helpers read into a record of their own first. They copy
 * into the caller's record only after a successful read, so a failure there leaves it untouched.
 * Kinds that hold neither give an invalid-type error.
 */
#include "cli/SourceFiles.h"

#include "file/FileErrorCodes.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/PresetFileReader.h"
#include "file/p40716/ProgramFileReader.h"
#include "file/p40716/QuenorEditorLibraryDataImporter.h"
#include "file/p40716/SyxFileReader.h"

#include <algorithm>

namespace cli
{
namespace
{
int readPresetPrograms(const juce::File& file, p40716_data::LibraryData& library)
{
    p40716_data::PresetData preset;
    const int code = p40716_file::PresetFileReader(preset).read(file);
    if (code != file::ReadErrorNoError)
        return code;
    // The library is reset first, so everything the preset does not set, including the tunings,
    // stays initial.
    library = {};
    for (int i = 0; i < p40716_data::PresetData::numPrograms; ++i)
        library.program(i) = preset.program(i);
    return code;
}

int readSyxLibrary(const juce::File& file, p40716_data::LibraryData& library)
{
    p40716_file::SyxFileContents contents;
    const int code = p40716_file::SyxFileReader(contents).read(file);
    if (code != file::ReadErrorNoError)
        return code;
    // A .syx holding only a current program has no numbered dumps, so it fails as program data
    // missing rather than giving an empty library.
    if (!contents.hasNumberedDumps())
        return file::ReadErrorProgramDataMissing;
    library = contents.library;
    return code;
}

int readSyxProgram(const juce::File& file, int index, p40716_data::ProgramData& program)
{
    p40716_file::SyxFileContents contents;
    const int code = p40716_file::SyxFileReader(contents).read(file);
    if (code != file::ReadErrorNoError)
        return code;
    // A single current program is returned whatever index was asked for.
    if (contents.isSingleProgram())
    {
        program = *contents.currentProgram;
        return code;
    }
    // With no index and exactly one numbered program, the index becomes that program's position;
    // only slot 6 present gives index 6.
    if (index < 0 && contents.countPrograms() == 1)
        index =
            static_cast<int>(std::find(contents.programPresent.begin(), contents.programPresent.end(), true) -
                             contents.programPresent.begin());
    // An index still at -1 here means zero or several numbered programs, and both give program
    // data missing.
    if (index < 0 || !contents.programPresent[static_cast<size_t>(index)])
        return file::ReadErrorProgramDataMissing;
    program = contents.library.program(index);
    return code;
}
} // namespace

int readLibrary(const juce::File& file, p40716_data::LibraryData& library)
{
    switch (fileKindOf(file))
    {
    case FileKind::Library:
        return p40716_file::LibraryFileReader(library).read(file);
    case FileKind::Preset:
    case FileKind::InstalledPreset:
        return readPresetPrograms(file, library);
    case FileKind::Legacy:
        return p40716_file::QuenorEditorLibraryDataImporter(library).read(file);
    case FileKind::Syx:
        return readSyxLibrary(file, library);
    default:
        return file::ReadErrorInvalidType;
    }
}

int readProgram(const juce::File& file, int index, p40716_data::ProgramData& program)
{
    switch (fileKindOf(file))
    {
    case FileKind::Program:
        return p40716_file::ProgramFileReader(program).read(file);
    case FileKind::Syx:
        return readSyxProgram(file, index, program);
    case FileKind::Library:
    {
        // A library needs an explicit index; -1 is an invalid program number here, not a guess.
        if (index < 0)
            return file::ReadErrorInvalidProgramNumber;
        p40716_data::LibraryData library;
        const int code = p40716_file::LibraryFileReader(library).read(file);
        // program is overwritten only after the whole library has been read successfully.
        if (code == file::ReadErrorNoError)
            program = library.program(index);
        return code;
    }
    default:
        return file::ReadErrorInvalidType;
    }
}
} // namespace cli
