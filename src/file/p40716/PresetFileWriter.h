#pragma once

#include "data/p40716/PresetData.h"
#include "file/FileWriter.h"

namespace p40716_file
{
// The preset file (".qrvlpreset", installed as ".iqrvlpreset"): the preset information and
// 100 programs.
class PresetFileWriter : public file::FileWriter
{
public:
    explicit PresetFileWriter(const p40716_data::PresetData& presetToWrite) : preset(presetToWrite) {}
    int write(const juce::File& target) override;

private:
    const p40716_data::PresetData& preset;
};
} // namespace p40716_file
