/*
 * Derives test records from a seed with simple arithmetic, so records built from different seeds
 * differ in bytes and texts. distinctLibrary and distinctPreset build whole collections from
 * per-slot seeds. expectSameImages compares only the images and notes of two libraries, not names
 * or information.
 */
#include "support/LibraryRecords.h"

#include <gtest/gtest.h>

namespace testsupport
{
p40716_data::ProgramData distinctProgram(int seed)
{
    p40716_data::ProgramData program;
    p40716_data::ProgramData::Image image{};
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = (juce::uint8)((i * 31 + (size_t)seed * 7) & 0xFF);
    program.setImage(image);
    program.setName("Sound " + juce::String(seed));
    p40716_data::ProgramInformation information;
    // The programmer text holds angle brackets, an ampersand and quotes, and the comment is built
    // from UTF-8 bytes with non-ASCII characters, so the text handling along the way is exercised.
    information.setProgrammer("Programmer " + juce::String(seed) + " <&> \"quoted\"");
    information.setComment(juce::String::fromUTF8("Kommentar \xc3\xbc \xe9\x9f\xb3 ") + juce::String(seed));
    program.setInformation(information);
    return program;
}

p40716_data::TuneScaleData distinctScale(int seed)
{
    p40716_data::TuneScaleData scale;
    for (int key = 0; key < scale.numKeys; ++key)
    {
        scale.setSemitone(key, (key + seed) % 128);
        // The modulos keep semitones in 0–127 and fractions in 0–16383; key 1 with seed 2 gives
        // semitone 3 and fraction 97 + 26 = 123.
        scale.setFraction(key, (key * 97 + seed * 13) % 16384);
    }
    p40716_data::TuneScaleInformation information;
    information.setProgrammer("Scale author " + juce::String(seed));
    information.setComment({});
    scale.setInformation(information);
    return scale;
}

p40716_data::TuneOctData distinctOctave(int seed)
{
    p40716_data::TuneOctData octave;
    for (int key = 0; key < octave.numKeys; ++key)
    {
        // The mask wraps a negative difference into 0–127: key 0 with seed 3 gives 125.
        octave.setSemitone(key, (key - seed) & 0x7F);
        octave.setFraction(key, (key * 1001 + seed) % 16384);
    }
    p40716_data::TuneOctInformation information;
    information.setComment("Octave " + juce::String(seed));
    octave.setInformation(information);
    return octave;
}

p40716_data::LibraryData distinctLibrary(int seed)
{
    p40716_data::LibraryData library;
    // Each slot gets its own seed, seed * 1000 + i for programs and seed * 10 + i for scales and
    // octaves, so the slots of one library differ.
    for (int i = 0; i < p40716_data::LibraryData::numPrograms; ++i)
        library.program(i) = distinctProgram(seed * 1000 + i);
    for (int i = 0; i < p40716_data::LibraryData::numScales; ++i)
        library.scale(i) = distinctScale(seed * 10 + i);
    for (int i = 0; i < p40716_data::LibraryData::numOctaves; ++i)
        library.octave(i) = distinctOctave(seed * 10 + i);
    return library;
}

p40716_data::PresetData distinctPreset(const juce::String& dataID, int seed)
{
    p40716_data::PresetData preset;
    auto& information = preset.getInformation();
    information.dataID = dataID;
    information.name = "Preset " + juce::String(seed);
    information.author = "Author";
    information.copyright = "(c) nobody";
    information.date = "2024/01/02";
    information.prefix = "P";
    information.version = seed;
    information.numOfProg = 64;
    for (int i = 0; i < p40716_data::PresetData::numPrograms; ++i)
        preset.program(i) = distinctProgram(seed * 1000 + i);
    return preset;
}

void expectSameImages(const p40716_data::LibraryData& actual, const p40716_data::LibraryData& expected)
{
    using p40716_data::LibraryData;
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        EXPECT_EQ(actual.program(i).getImage(), expected.program(i).getImage()) << "program " << i;
    for (int i = 0; i < LibraryData::numScales; ++i)
        EXPECT_EQ(actual.scale(i).getNotes(), expected.scale(i).getNotes()) << "scale " << i;
    for (int i = 0; i < LibraryData::numOctaves; ++i)
        EXPECT_EQ(actual.octave(i).getNotes(), expected.octave(i).getNotes()) << "octave " << i;
}
} // namespace testsupport
