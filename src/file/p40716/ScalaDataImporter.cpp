#include "file/p40716/ScalaDataImporter.h"

#include "file/FileErrorCodes.h"

#include <cmath>

namespace p40716_file
{
namespace
{
// Scala files are a few KiB; anything far larger is no scale of ours to read.
constexpr juce::int64 maxScalaFileBytes = 4 * 1024 * 1024;

bool loadText(const juce::File& source, juce::MemoryBlock& text, bool& tooLarge)
{
    juce::FileInputStream in(source);
    if (!in.openedOk() || source.isDirectory())
        return false;
    tooLarge = in.getTotalLength() > maxScalaFileBytes;
    if (!tooLarge)
        in.readIntoMemoryBlock(text);
    return true;
}

// Floor division, so that keys below the middle note count into the previous period.
int floorDivide(int m, int size)
{
    return m >= 0 ? m / size : -((-m + size - 1) / size);
}

// The pitch in units of 1/16384 semitone, truncated toward zero. A pitch within a thousandth
// of a unit of a whole unit is taken as that unit: the reference frequency of a map is
// written with six decimals, and without this an exported tuning would come back one unit
// off wherever that rounding went the other way.
int pitchUnits(double x)
{
    const auto units = x * 16384.0;
    const auto nearest = std::round(units);
    return (int)(std::abs(units - nearest) < 1.0e-3 ? nearest : std::trunc(units));
}

// A user scale key holds 0 to 127.49 semitones.
void storeScaleKey(p40716_data::TuneScaleData& tuning, int key, double x)
{
    const auto units = pitchUnits(x < 0.0 ? 0.0 : (x >= 127.5 ? 127.49 : x));
    tuning.setSemitone(key, units / 16384);
    tuning.setFraction(key, units % 16384);
}

// A user octave key holds -12.5 to 23.49 semitones with a signed semitone and a positive
// fraction, so negative pitches take the semitone below.
void storeScaleKey(p40716_data::TuneOctData& tuning, int key, double x)
{
    const auto units = pitchUnits(x < -12.5 ? -12.5 : (x >= 23.5 ? 23.49 : x));
    const auto semitone = units >= 0 ? units / 16384 : -((-units + 16383) / 16384);
    tuning.setSemitone(key, semitone);
    tuning.setFraction(key, units - semitone * 16384);
}

constexpr bool isOctave(const p40716_data::TuneOctData*)
{
    return true;
}

constexpr bool isOctave(const p40716_data::TuneScaleData*)
{
    return false;
}
} // namespace

ScalaDataImporter::ScalaDataImporter(p40716_data::TuneScaleData& target, file::ScalaKeyboardMap& mapInForce)
    : scaleTarget(&target), map(mapInForce)
{
}

ScalaDataImporter::ScalaDataImporter(p40716_data::TuneOctData& target, file::ScalaKeyboardMap& mapInForce)
    : octaveTarget(&target), map(mapInForce)
{
}

int ScalaDataImporter::read(const juce::File& scaleFile)
{
    juce::MemoryBlock text;
    bool tooLarge = false;
    if (!loadText(scaleFile, text, tooLarge))
        return file::ReadErrorOpenFile;
    return tooLarge ? file::ReadErrorFailedToImportScalaData : readText(text);
}

int ScalaDataImporter::readText(const juce::MemoryBlock& scaleText)
{
    file::ScalaScale scale;
    if (!scale.parse(scaleText))
        return file::ReadErrorFailedToImportScalaData;

    // A map made for another number of degrees does not fit this scale.
    if (map.isInForce() && map.formalOctaveDegree != scale.getNoteCount())
        map.reset();

    const bool applied = scaleTarget != nullptr ? apply(scale, *scaleTarget) : apply(scale, *octaveTarget);
    return applied ? file::ReadErrorNoError : file::ReadErrorFailedToImportScalaData;
}

template <typename Tuning>
bool ScalaDataImporter::apply(const file::ScalaScale& scale, Tuning& tuning) const
{
    const auto n = scale.getNoteCount();
    const double period = scale.getPeriod();
    const bool withMap = map.isInForce() && n >= 1;
    Tuning result = tuning;

    for (int key = 0; key < Tuning::numKeys; ++key)
    {
        double x = 0.0;
        if (withMap)
        {
            // A user octave retunes all its 12 keys; a user scale only those the map names.
            if (!isOctave(&tuning) && (key < map.firstNote || key > map.lastNote))
            {
                storeScaleKey(result, key, 0.0);
                continue;
            }
            const auto m = key - map.middleNote + 60;
            const auto q = floorDivide(m, map.mapSize);
            const auto degree = map.mapping[(size_t)(m - q * map.mapSize)];
            if (degree >= n)
                return false;
            x = q * period + map.pitchOffset + scale.getDegree(degree);
        }
        else if (n >= 1)
        {
            x = (key / n) * period + scale.getDegree(key % n);
        }
        storeScaleKey(result, key, x);
    }
    tuning.setNotes(result.getNotes());
    return true;
}

int ScalaDataImporter::importMap(const juce::File& mapFile, file::ScalaKeyboardMap& mapInForce)
{
    juce::MemoryBlock text;
    bool tooLarge = false;
    if (!loadText(mapFile, text, tooLarge))
        return file::ReadErrorOpenFile;
    if (tooLarge || !mapInForce.parse(text, mapFile.getFileName()))
        return file::ReadErrorFailedToImportMapData;
    return file::ReadErrorNoError;
}
} // namespace p40716_file
