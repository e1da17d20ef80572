#pragma once

#include "data/p40716/LibraryData.h"
#include "file/FileReader.h"

namespace p40716_file
{
class QuenorEditorFileHeaderReaderWriter;

// Imports the 100 programs of an all-data file (".qrvle_all") of the Quenor Editor, the
// maker's older editing tool, into a library. The library's programs are replaced only when
// the whole file was read; its tunings become the initial ones, which that tool never saved.
class QuenorEditorLibraryDataImporter : public file::FileReader
{
public:
    explicit QuenorEditorLibraryDataImporter(p40716_data::LibraryData& target) : library(target) {}

    int read(const juce::File& source) override;
    int readBytes(const juce::MemoryBlock& bytes);

private:
    int readProgramSet(const juce::MemoryBlock& bytes, juce::int64 position,
                       p40716_data::LibraryData& imported) const;
    int readProgram(const juce::MemoryBlock& bytes, juce::int64& position,
                    p40716_data::ProgramData& program) const;

    p40716_data::LibraryData& library;
};
} // namespace p40716_file
