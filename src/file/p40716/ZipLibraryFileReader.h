#pragma once

#include "data/p40716/PresetInformation.h"
#include "data/p40716/ProgramData.h"
#include "data/p40716/TuneOctData.h"
#include "data/p40716/TuneScaleData.h"
#include "file/MemoryBasedZipUncompressor.h"

#include <map>
#include <vector>

namespace p40716_file
{
// Opens an archive of the library file family and decodes every item that its table of
// contents lists. Callers copy items only after read() returned 0, so a broken file never
// reaches the model.
class ZipLibraryFileReader
{
public:
    explicit ZipLibraryFileReader(const juce::File& archiveFile);
    explicit ZipLibraryFileReader(juce::MemoryBlock archiveBytes);

    // A read error code; the checks run in a fixed order and the first failure decides.
    int read();

    int getNumPrograms() const { return (int)programs.size(); }
    const p40716_data::ProgramData& getProgram(int index) const;
    int getNumPresetInformation() const { return (int)presetInformation.size(); }
    const p40716_data::PresetInformation& getPresetInformation(int index) const;
    int getNumTuneScales() const { return (int)tuneScales.size(); }
    const p40716_data::TuneScaleData& getTuneScale(int index) const;
    int getNumTuneOcts() const { return (int)tuneOcts.size(); }
    const p40716_data::TuneOctData& getTuneOct(int index) const;

private:
    template <typename Record>
    struct ItemInformation
    {
        juce::String informationName;
        juce::String binaryName;
        Record record;
    };
    using ProgramFileInformation = ItemInformation<p40716_data::ProgramData>;
    using TuneScaleFileInformation = ItemInformation<p40716_data::TuneScaleData>;
    using TuneOctFileInformation = ItemInformation<p40716_data::TuneOctData>;
    struct PresetInformationFileInformation
    {
        juce::String fileName;
        p40716_data::PresetInformation record;
    };

    int readContents();
    void collectItems(const juce::XmlElement& contents);
    const juce::XmlElement* parsedEntry(const juce::String& name);
    bool withinReadLimit(const juce::String& name);

    template <typename Item>
    int decodeItems(std::vector<Item>& items, size_t binarySize, int missingCode, int binaryCode,
                    int informationCode);

    file::MemoryBasedZipUncompressor archive;
    std::vector<ProgramFileInformation> programs;
    std::vector<PresetInformationFileInformation> presetInformation;
    std::vector<TuneScaleFileInformation> tuneScales;
    std::vector<TuneOctFileInformation> tuneOcts;

    // Each information entry is parsed once, however often the table lists it.
    std::map<juce::String, std::unique_ptr<juce::XmlElement>> parsedEntries;
    // Bytes of listed entries decoded so far: a table listing one entry thousands of times
    // must not multiply the work.
    size_t bytesDecoded = 0;
};
} // namespace p40716_file
