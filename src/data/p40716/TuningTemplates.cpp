#include "data/p40716/TuningTemplates.h"

#include "data/p40716/ProgramParameters.h"

#include <array>
#include <vector>

namespace p40716_data
{
namespace
{
using Notes = TuneScaleData::Notes;
using Millicents = juce::int64;

constexpr int numKeys = TuneScaleData::numKeys;
constexpr Millicents semitone = 100000;
constexpr Millicents octave = 12 * semitone;
constexpr Millicents keyboardTop = numKeys * semitone;
constexpr int fractionUnits = 16384;
constexpr int anchorKey = 60;
constexpr juce::uint8 noChangeByte = 0x7F;

void setEntry(Notes& notes, int key, int semitoneNumber, int fraction)
{
    const auto at = static_cast<size_t>(key * TuneScaleData::bytesPerKey);
    notes[at] = static_cast<juce::uint8>(semitoneNumber);
    notes[at + 1] = static_cast<juce::uint8>(fraction >> 7);
    notes[at + 2] = static_cast<juce::uint8>(fraction & 0x7F);
}

// Whole semitones, and the rest rounded to the nearest 1/16384 semitone.
void setPitch(Notes& notes, int key, Millicents pitch)
{
    jassert(pitch >= 0 && pitch < keyboardTop);
    auto semitones = static_cast<int>(pitch / semitone);
    auto fraction = static_cast<int>(((pitch % semitone) * fractionUnits + semitone / 2) / semitone);
    if (fraction == fractionUnits)
    {
        ++semitones;
        fraction = 0;
    }
    if (semitones >= numKeys) // rounded up past the highest pitch the format can hold
    {
        semitones = numKeys - 1;
        fraction = fractionUnits - 1;
    }
    setEntry(notes, key, semitones, fraction);
}

int floorDiv(int value, int divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// Templates 0 to 7: key k sounds at 100 k cents plus the deviation of its pitch class.
Notes temperament(const std::array<Millicents, 12>& deviations)
{
    Notes notes{};
    for (int key = 0; key < numKeys; ++key)
        setPitch(notes, key, key * semitone + deviations[static_cast<size_t>(key % 12)]);
    return notes;
}

// Templates 8 to 12: consecutive keys from the anchor step through consecutive degrees of a
// scale on C = 60; keys outside [firstKey, lastKey] play their own pitch.
Notes modeRemap(const std::vector<int>& degrees, int firstKey, int lastKey)
{
    Notes notes = TuneScaleData::getInitialNotes();
    const int numDegrees = static_cast<int>(degrees.size());
    for (int key = firstKey; key <= lastKey; ++key)
    {
        const int steps = key - anchorKey;
        const int octaves = floorDiv(steps, numDegrees);
        const int degree = steps - octaves * numDegrees;
        const int pitch = anchorKey + 12 * octaves + degrees[static_cast<size_t>(degree)];
        jassert(pitch >= 0 && pitch < numKeys);
        setEntry(notes, key, pitch, 0);
    }
    return notes;
}

Notes reverse()
{
    Notes notes = TuneScaleData::getInitialNotes();
    for (int key = 0; key <= 120; ++key)
        setEntry(notes, key, 120 - key, 0);
    return notes;
}

enum class OutsideKeyboard
{
    noChange,
    ownPitch
};

// Templates 14 to 19: a pattern of pitches for `offsets.size()` consecutive keys, starting at
// key 60 = 6000 cents and repeating every `period`. A key whose pitch would fall outside the
// device's range (below 0 or from 12800 cents on) holds the no-change entry or plays its own
// pitch.
Notes repeatingPattern(const std::vector<Millicents>& offsets, Millicents period, OutsideKeyboard outside)
{
    Notes notes = TuneScaleData::getInitialNotes();
    const int patternLength = static_cast<int>(offsets.size());
    for (int key = 0; key < numKeys; ++key)
    {
        const int steps = key - anchorKey;
        const int repeats = floorDiv(steps, patternLength);
        const Millicents pitch = anchorKey * semitone + repeats * period +
                                 offsets[static_cast<size_t>(steps - repeats * patternLength)];
        if (pitch >= 0 && pitch < keyboardTop)
            setPitch(notes, key, pitch);
        else if (outside == OutsideKeyboard::noChange)
            setEntry(notes, key, noChangeByte, (noChangeByte << 7) | noChangeByte);
    }
    return notes;
}

std::vector<Millicents> equalDivisions(int steps, Millicents period)
{
    std::vector<Millicents> offsets;
    for (int i = 0; i < steps; ++i)
        offsets.push_back((i * period + steps / 2) / steps);
    return offsets;
}

std::array<Notes, TuningTemplates::numTemplates> buildTemplates()
{
    return {
        temperament({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        temperament({0, -29999, 3998, 15002, -14001, -2002, -32001, 2002, -28003, -15997, 16998, -12000}),
        temperament({0, 33002, 3998, 15997, -14001, -2002, 31000, 2002, 14001, -15997, 17999, -12000}),
        temperament({0, 13684, 3912, -5865, 7819, -1953, 11731, 1953, 15637, 5865, -3912, 9778}),
        temperament({0, -9778, -7819, -5865, -9778, -1953, -11731, -3912, -7819, -11731, -3912, -7819}),
        temperament({0, -9778, -6842, -5865, -13684, -1953, -9778, -3424, -7819, -10266, -3912, -11731}),
        temperament({0, 0, 63000, 0, 0, -15997, 0, 39001, 0, 75000, 0, 0}),
        temperament({0, 0, -33002, 0, 12000, 37000, 0, -16998, 0, 34998, 0, 0}),
        modeRemap({0, 2, 4, 5, 7, 9, 11}, 25, 99),
        modeRemap({0, 2, 3, 5, 7, 9, 10}, 25, 99),
        modeRemap({0, 2, 3, 5, 7, 8, 10}, 25, 99),
        modeRemap({0, 2, 4, 7, 9}, 35, 88),
        modeRemap({0, 3, 5, 7, 10}, 35, 88),
        reverse(),
        // The device gives keys 60 to 72 of "AFX001" to "AFX003"; those rows repeat every seven
        // keys and octave, which also yields exactly the key ranges the device changes (25 to 98
        // and 25 to 99). The repetition over the rest of the keyboard is our own completion.
        repeatingPattern({0, 371429, 462860, 554285, 925714, 1017145, 1108569}, octave,
                         OutsideKeyboard::noChange),
        repeatingPattern({0, 20001, 40002, 59998, 609998, 629999, 650000}, octave, OutsideKeyboard::ownPitch),
        repeatingPattern({0, 203912, 386316, 590222, 701953, 884357, 1088269}, octave,
                         OutsideKeyboard::noChange),
        // "AFX004" to "AFX006" are our own tuning choices, anchored like the others at key 60 =
        // 6000 cents: quarter tones, 19 equal steps to the octave, and 88-cent steps.
        repeatingPattern({0}, 50000, OutsideKeyboard::ownPitch),
        repeatingPattern(equalDivisions(19, octave), octave, OutsideKeyboard::ownPitch),
        repeatingPattern({0}, 88000, OutsideKeyboard::ownPitch),
    };
}

const std::array<Notes, TuningTemplates::numTemplates>& templates()
{
    static const auto tables = buildTemplates();
    return tables;
}
} // namespace

juce::String TuningTemplates::getName(int index)
{
    return isValidIndex(index) ? ProgramParameters::scaleSetName(index) : juce::String();
}

const TuneScaleData::Notes& TuningTemplates::getNotes(int index)
{
    return isValidIndex(index) ? templates()[static_cast<size_t>(index)] : TuneScaleData::getInitialNotes();
}

bool TuningTemplates::applyToScale(int index, TuneScaleData& scale)
{
    if (!isValidIndex(index))
        return false;
    scale.setNotes(getNotes(index));
    return true;
}

bool TuningTemplates::applyToOctave(int index, TuneOctData& target)
{
    if (!isValidIndex(index))
        return false;
    const auto& notes = getNotes(index);
    for (int key = 0; key < TuneOctData::numKeys; ++key)
    {
        const auto at = static_cast<size_t>((anchorKey + key) * TuneScaleData::bytesPerKey);
        int position = notes[at] - anchorKey;
        while (position < -12)
            position += 12;
        while (position > 23)
            position -= 12;
        target.setSemitone(key, position);
        target.setFractionHigh(key, notes[at + 1]);
        target.setFractionLow(key, notes[at + 2]);
    }
    return true;
}
} // namespace p40716_data
