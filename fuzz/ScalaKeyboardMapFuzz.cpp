// Feeds arbitrary text to the Scala keyboard-map reader and, when it reads, applies scales
// through the map to a user scale and a user octave, so that every map position and degree it
// yields is used as an index.
#include "file/p40716/ScalaDataImporter.h"

#include <cstddef>
#include <cstdint>

namespace
{
juce::MemoryBlock equalTemperament(int degrees)
{
    juce::String text = "fuzz\n" + juce::String(degrees) + "\n";
    for (int k = 1; k <= degrees; ++k)
        text << juce::String(k * 100) << ".0\n";
    return {text.toRawUTF8(), text.getNumBytesAsUTF8()};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    file::ScalaKeyboardMap map;
    if (!map.parse(juce::MemoryBlock(bytes, size), "fuzz.kbm"))
        return 0;

    // A scale of as many degrees as the map's formal octave, so that the map is applied.
    const auto scaleText =
        equalTemperament(juce::jlimit(0, file::ScalaScale::maxPitches, map.formalOctaveDegree));
    auto forScale = map;
    p40716_data::TuneScaleData scale;
    p40716_file::ScalaDataImporter(scale, forScale).readText(scaleText);
    auto forOctave = map;
    p40716_data::TuneOctData octave;
    p40716_file::ScalaDataImporter(octave, forOctave).readText(scaleText);
    return 0;
}
