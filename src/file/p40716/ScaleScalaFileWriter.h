#pragma once

#include "data/p40716/TuneScaleData.h"
#include "file/FileWriter.h"

namespace p40716_file
{
// Exports a user scale as a Scala scale file of 128 degrees (write) and the keyboard mapping
// file that puts its first key back at its pitch (writeMap).
class ScaleScalaFileWriter : public file::FileWriter
{
public:
    explicit ScaleScalaFileWriter(const p40716_data::TuneScaleData& scaleToWrite) : scale(scaleToWrite) {}
    int write(const juce::File& target) override;
    int writeMap(const juce::File& target);

private:
    const p40716_data::TuneScaleData& scale;
};
} // namespace p40716_file
