#pragma once

#include "data/Data.h"
#include "data/p40716/PresetInformation.h"
#include "data/p40716/ProgramData.h"

#include <array>

namespace p40716_data
{
// One preset library: 100 programs and the information that describes them. Presets are
// read-only to the user and never serialized into a container.
class PresetData : public data::Data
{
public:
    static constexpr int numPrograms = 100;

    // 100 initial programs with empty texts and a new preset information.
    PresetData() = default;
    ~PresetData() override = default;

    // Copies the programs and the information; the spare program stays each copy's own.
    PresetData(const PresetData& other);
    PresetData& operator=(const PresetData& other);

    // An index outside 0 to 99 prints "Preset Program Number Error: %d\n" and yields a spare
    // program; what is written into it is never seen.
    const ProgramData& program(int index) const;
    ProgramData& program(int index);

    const PresetInformation& getInformation() const { return information; }
    PresetInformation& getInformation() { return information; }

    // Every program's image becomes the initial program (texts stay); the information is
    // cleared; the spare is untouched.
    void initialize();

    void assign(const PresetData& other) { *this = other; }

    bool operator==(const PresetData& other) const;
    bool operator!=(const PresetData& other) const { return !(*this == other); }

private:
    std::array<ProgramData, numPrograms> programs;
    PresetInformation information;
    ProgramData spareProgram;
};
} // namespace p40716_data
