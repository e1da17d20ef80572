#pragma once

#include "data/p40716/TuneScaleData.h"
#include "file/FileWriter.h"

namespace p40716_file
{
// The single user scale file (".qrvltuns"): one user scale with its texts.
class TuneScaleFileWriter : public file::FileWriter
{
public:
    explicit TuneScaleFileWriter(const p40716_data::TuneScaleData& scaleToWrite) : scale(scaleToWrite) {}
    int write(const juce::File& target) override;

private:
    const p40716_data::TuneScaleData& scale;
};
} // namespace p40716_file
