#pragma once

#include "data/p40716/TuneOctData.h"
#include "file/FileWriter.h"

namespace p40716_file
{
// The single user octave file (".qrvltuno"): one user octave with its texts.
class TuneOctFileWriter : public file::FileWriter
{
public:
    explicit TuneOctFileWriter(const p40716_data::TuneOctData& octaveToWrite) : octave(octaveToWrite) {}
    int write(const juce::File& target) override;

private:
    const p40716_data::TuneOctData& octave;
};
} // namespace p40716_file
