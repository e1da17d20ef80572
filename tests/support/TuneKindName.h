#pragma once

#include "data/p40716/TuneScaleData.h"

#include <string>
#include <type_traits>

namespace testsupport
{
// Names the instances of a typed test over user scales and user octaves.
struct TuneKindName
{
    template <typename Tune>
    static std::string GetName(int)
    {
        return std::is_same_v<Tune, p40716_data::TuneScaleData> ? "Scale" : "Octave";
    }
};
} // namespace testsupport
