#pragma once

#include <vector>

namespace p40716_file
{
// The pitch of every key of a user tuning in whole cents: the semitone (signed for octaves)
// times 100 plus the fraction rounded to the nearest cent.
template <typename Tuning>
std::vector<int> scalaKeyCents(const Tuning& tuning)
{
    std::vector<int> cents;
    for (int key = 0; key < Tuning::numKeys; ++key)
        cents.push_back(tuning.getSemitoneValue(key) * 100 + ((tuning.getFraction(key) * 100 + 8192) >> 14));
    return cents;
}
} // namespace p40716_file
