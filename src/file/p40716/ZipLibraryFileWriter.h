#pragma once

#include "data/p40716/PresetInformation.h"
#include "data/p40716/ProgramData.h"
#include "data/p40716/TuneOctData.h"
#include "data/p40716/TuneScaleData.h"
#include "file/MemoryBasedZipBuilder.h"
#include "file/SafeFileSaver.h"

namespace p40716_file
{
// Builds one archive of the library file family: each record as a binary entry and an
// information entry, numbered in the order of addition, and "FileInformation.xml" last.
class ZipLibraryFileWriter
{
public:
    void addProgram(const p40716_data::ProgramData& program);
    void addPresetInformation(const p40716_data::PresetInformation& information);
    void addTuneScale(const p40716_data::TuneScaleData& scale);
    void addTuneOct(const p40716_data::TuneOctData& octave);

    // Adds the table of contents and saves the archive; returns a write error code.
    int writeToFile(const juce::File& target, file::SafeFileSaver& saver);

private:
    static juce::String baseName(const char* prefix, int number);
    void addItem(const juce::String& base, const char* binarySuffix, const void* binary, size_t binarySize,
                 const char* informationSuffix, const juce::XmlElement& information);
    std::unique_ptr<juce::XmlElement> createFileInformation() const;

    file::MemoryBasedZipBuilder builder;
    juce::StringArray programs;
    juce::StringArray presetInformation;
    juce::StringArray tuneScales;
    juce::StringArray tuneOcts;
};
} // namespace p40716_file
