#pragma once

#include "data/p40716/LibraryData.h"

#include <array>
#include <optional>

namespace p40716_file
{
// What a ".syx" file held. Numbered dumps fill the library and mark their item as present;
// items the file did not hold stay initial. A current program dump is kept on its own: a
// file whose only dumps are current program dumps holds a single program.
struct SyxFileContents
{
    p40716_data::LibraryData library;
    std::array<bool, p40716_data::LibraryData::numPrograms> programPresent{};
    std::array<bool, p40716_data::LibraryData::numScales> scalePresent{};
    std::array<bool, p40716_data::LibraryData::numOctaves> octavePresent{};
    std::optional<p40716_data::ProgramData> currentProgram;

    // True when the file held at least one program, user scale or user octave dump.
    bool hasNumberedDumps() const;
    bool isSingleProgram() const { return currentProgram.has_value() && !hasNumberedDumps(); }
    int countPrograms() const;
};
} // namespace p40716_file
