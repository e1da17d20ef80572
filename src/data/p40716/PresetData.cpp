/*
 * Gives a preset its copy operations, record access with a spare for wrong indexes, reset and
 * equality. The spare program is never copied or compared: a copy starts with a default spare, and
 * assignment leaves its own spare as it was.
 */
#include "data/p40716/PresetData.h"

#include "data/SpareRecordLookup.h"

namespace p40716_data
{
PresetData::PresetData(const PresetData& other)
    : data::Data(other), programs(other.programs), information(other.information)
{
}

PresetData& PresetData::operator=(const PresetData& other)
{
    programs = other.programs;
    information = other.information;
    return *this;
}

namespace
{
constexpr const char* presetProgramError = "Preset Program Number Error: %d\n";
}

const ProgramData& PresetData::program(int index) const
{
    return data::recordOrSpare(programs, spareProgram, index, presetProgramError);
}

ProgramData& PresetData::program(int index)
{
    return data::recordOrSpare(programs, spareProgram, index, presetProgramError);
}

// Each program resets itself in place rather than being replaced, and the preset's information is
// cleared.
void PresetData::initialize()
{
    for (auto& each : programs)
        each.initialize();
    information.clear();
}

bool PresetData::operator==(const PresetData& other) const
{
    return programs == other.programs && information == other.information;
}
} // namespace p40716_data
