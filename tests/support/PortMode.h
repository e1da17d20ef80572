#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testsupport
{
// How the device manager finds its ports: by the names of the settings, or by a device search.
struct PortMode
{
    const char* name;
    bool automatic;
};

inline void PrintTo(const PortMode& mode, std::ostream* os)
{
    *os << mode.name;
}

inline std::string portModeName(const testing::TestParamInfo<PortMode>& info)
{
    return info.param.name;
}

inline const auto bothPortModes = testing::Values(PortMode{"Manual", false}, PortMode{"Automatic", true});
} // namespace testsupport
