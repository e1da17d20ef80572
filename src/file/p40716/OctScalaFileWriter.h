#pragma once

#include "data/p40716/TuneOctData.h"
#include "file/FileWriter.h"

namespace p40716_file
{
// Exports a user octave as a Scala scale file of 12 degrees (write) and the keyboard mapping
// file that puts its first key back at its pitch (writeMap).
class OctScalaFileWriter : public file::FileWriter
{
public:
    explicit OctScalaFileWriter(const p40716_data::TuneOctData& octaveToWrite) : octave(octaveToWrite) {}
    int write(const juce::File& target) override;
    int writeMap(const juce::File& target);

private:
    const p40716_data::TuneOctData& octave;
};
} // namespace p40716_file
