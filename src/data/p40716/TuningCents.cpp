#include "data/p40716/TuningCents.h"

#include <cstdint>

namespace p40716_data
{
namespace
{
constexpr int fractionUnitsPerSemitone = 16384;
// f * 100 below this shows as +49 or less on the stored note (f up to 8110).
constexpr int firstShiftedHundredths = 811100;
// c * 16384 from this on no longer fits into 14 bits.
constexpr std::int64_t firstOverflowingCents = 1622017;
} // namespace

DisplayedPitch TuningCents::toDisplayed(int semitone, int fraction)
{
    const int hundredths = (fraction & maxFraction) * 100;
    const int cents = (hundredths + fractionUnitsPerSemitone / 2) / fractionUnitsPerSemitone;
    if (hundredths < firstShiftedHundredths)
        return {semitone, cents, false};
    return {semitone + 1, cents - 100, true};
}

FractionForCents TuningCents::fractionForDisplayedCents(int cents)
{
    FractionForCents result;
    // 64 bits: the editor's value box may hand over any int.
    std::int64_t value = cents;
    if (value < 0)
    {
        result.shiftedUp = true;
        value += 100;
    }
    if (value < 0)
        result.fraction = 0;
    else if (value * fractionUnitsPerSemitone >= firstOverflowingCents)
        result.fraction = maxFraction;
    else
        result.fraction = static_cast<int>((value * 8192 + 25) / 50);
    return result;
}
} // namespace p40716_data
