/*
 * Builds test libraries whose programs all differ, and changes a program's sound bytes in a
 * repeatable way. Both functions work on a copy of the image and store it back with setImage, so
 * the program's own checks apply to the result.
 */
#include "support/SoundLibraries.h"

namespace testsupport
{
p40716_data::LibraryData soundLibrary(int seed)
{
    p40716_data::LibraryData library;
    juce::Random random(seed);
    for (int i = 0; i < p40716_data::LibraryData::numPrograms; ++i)
    {
        auto image = library.program(i).getImage();
        // Bytes below 16 keep their values; each later byte gets a value from 0 to 127, the same
        // sequence for the same seed.
        for (size_t b = 16; b < image.size(); ++b)
            image[b] = static_cast<juce::uint8>(random.nextInt(128));
        auto& program = library.program(i);
        program.setImage(image);
        program.setName("S" + juce::String(seed) + " " + juce::String(i + 1));
        p40716_data::ProgramInformation information;
        information.setProgrammer("Maker " + juce::String(seed));
        information.setComment("comment " + juce::String(seed * 1000 + i));
        program.setInformation(information);
    }
    return library;
}

void changeSoundBytes(p40716_data::ProgramData& program, int count)
{
    auto image = program.getImage();
    const int span = p40716_data::ProgramData::imageSize - 16;
    for (int i = 0; i < count; ++i)
    {
        // Steps of 97 spread the changes over the span: i = 0 touches byte 16 and i = 1 byte 113;
        // the mask keeps values in 0 to 127, so 127 wraps to 0.
        auto& byte = image[static_cast<size_t>(16 + (i * 97) % span)];
        byte = static_cast<juce::uint8>((byte + 1) & 0x7f);
    }
    program.setImage(image);
}
} // namespace testsupport
