#pragma once

#include "data/p40716/ProgramData.h"
#include "file/FileWriter.h"

namespace p40716_file
{
// The single program file (".qrvlprog"): one program with its texts.
class ProgramFileWriter : public file::FileWriter
{
public:
    explicit ProgramFileWriter(const p40716_data::ProgramData& programToWrite) : program(programToWrite) {}
    int write(const juce::File& target) override;

private:
    const p40716_data::ProgramData& program;
};
} // namespace p40716_file
