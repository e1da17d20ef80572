#pragma once

namespace data
{
// Base of every record of the data model: programs, tunings, libraries and presets.
class Data
{
public:
    virtual ~Data() = default;

protected:
    Data() = default;
    Data(const Data&) = default;
    Data& operator=(const Data&) = default;
};
} // namespace data
