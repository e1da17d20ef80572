/*
 * Builds the four kinds of exchange selection: a full one that lists every program, user scale and
 * user octave index from 0 upward, or one that holds only the given program numbers, the one scale
 * or the one octave.
 */
#include "data/p40716/DeviceMemoryItems.h"

#include "data/p40716/LibraryData.h"

#include <numeric>

namespace p40716_data
{
namespace
{
std::vector<int> firstIndexes(int count)
{
    // Yields 0, 1, …, count - 1. With LibraryData's counts of 100, 6 and 6, everything() covers
    // all 112 places.
    std::vector<int> indexes(static_cast<size_t>(count));
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}
} // namespace

DeviceMemoryItems DeviceMemoryItems::everything()
{
    return {Kind::everything, firstIndexes(LibraryData::numPrograms), firstIndexes(LibraryData::numScales),
            firstIndexes(LibraryData::numOctaves)};
}

DeviceMemoryItems DeviceMemoryItems::programList(std::vector<int> numbers)
{
    return {Kind::programs, std::move(numbers), {}, {}};
}

DeviceMemoryItems DeviceMemoryItems::userScale(int index)
{
    return {Kind::scale, {}, {index}, {}};
}

DeviceMemoryItems DeviceMemoryItems::userOctave(int index)
{
    return {Kind::octave, {}, {}, {index}};
}
} // namespace p40716_data
