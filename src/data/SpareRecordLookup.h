#pragma once

#include <cstdio>

namespace data
{
// The record at an index of a fixed table, or, for an index outside it, the spare record after
// printing the diagnostic line (a printf format taking the index) to the standard output. A
// wrong index thus never reaches past the table, and what is written to the spare is never seen.
template <typename Table, typename Record>
Record& recordOrSpare(Table& table, Record& spare, int index, const char* errorFormat)
{
    if (index >= 0 && static_cast<std::size_t>(index) < table.size())
        return table[static_cast<std::size_t>(index)];
    std::printf(errorFormat, index);
    std::fflush(stdout);
    return spare;
}
} // namespace data
