#pragma once

namespace p40716_data
{
// How the tuning editor shows a key: a note plus cents from -50 to +49. A key whose fraction
// lies nearer the next semitone is shown one note higher with negative cents ("shifted up").
struct DisplayedPitch
{
    int note = 0;
    int cents = 0;
    bool shiftedUp = false;

    bool operator==(const DisplayedPitch& other) const
    {
        return note == other.note && cents == other.cents && shiftedUp == other.shiftedUp;
    }
};

struct FractionForCents
{
    int fraction = 0;
    bool shiftedUp = false;
};

// Conversions between the 14-bit fraction of a semitone (units of 100/16384 cent) and the
// whole cents the editor shows.
class TuningCents
{
public:
    static constexpr int maxFraction = 16383;

    // The semitone is the stored one, already sign-extended for octaves.
    static DisplayedPitch toDisplayed(int semitone, int fraction);

    // Negative cents mean the key is shown one note above its stored semitone.
    static FractionForCents fractionForDisplayedCents(int cents);
};
} // namespace p40716_data
