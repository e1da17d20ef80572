// Feeds arbitrary text to the Scala scale reader and applies what it reads to a user scale and a
// user octave, with and without a keyboard map in force, so that every index the import
// computes is exercised.
#include "file/p40716/ScalaDataImporter.h"

#include <cstddef>
#include <cstdint>

namespace
{
file::ScalaKeyboardMap middle69Map(int formalOctave)
{
    const juce::String text = "12\n0\n127\n69\n69\n440.0\n" + juce::String(formalOctave) +
                              "\n0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n";
    file::ScalaKeyboardMap map;
    map.parse(juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8()), "fuzz.kbm");
    return map;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const juce::MemoryBlock text(bytes, size);

    file::ScalaKeyboardMap noMap;
    p40716_data::TuneScaleData scale;
    p40716_file::ScalaDataImporter(scale, noMap).readText(text);
    p40716_data::TuneOctData octave;
    p40716_file::ScalaDataImporter(octave, noMap).readText(text);

    // A map whose formal octave matches whatever count the text states, so it is applied.
    file::ScalaScale parsed;
    const auto degrees = parsed.parse(text) ? parsed.getNoteCount() : 12;
    auto map = middle69Map(degrees);
    p40716_file::ScalaDataImporter(scale, map).readText(text);
    map = middle69Map(degrees);
    p40716_file::ScalaDataImporter(octave, map).readText(text);
    return 0;
}
