/*
 * Reads a sound's search facts by rebuilding a full program image around its bytes with a zero
 * head, then reading the two wave parameters, the slider assignment and the microtuning from that
 * image.
 */
#include "collection/p40716/SoundFacts.h"

#include "collection/p40716/SoundIdentity.h"
#include "data/p40716/ProgramParameters.h"

#include <cstring>

namespace p40716_collection
{
SoundFacts SoundFacts::of(const void* soundBytes, size_t size)
{
    SoundIdentity::Sound sound{};
    // A null pointer or bytes of another size leave the sound all zero.
    if (soundBytes != nullptr && size == sound.size())
        std::memcpy(sound.data(), soundBytes, size);
    const auto image = SoundIdentity::imageOf(sound, nullptr, 0);
    using p40716_data::ProgramParameters;
    const auto read = [&image](int row)
    {
        const auto descriptor = ProgramParameters::findParameter(ProgramParameters::programGroup, row);
        // A parameter that is not found in the program group reads as 0.
        return descriptor ? static_cast<int>(ProgramParameters::readParameter(image, *descriptor)) : 0;
    };
    p40716_data::ProgramData program;
    program.setImage(image);
    return {read(ProgramParameters::vco1WaveRow), read(ProgramParameters::vco2WaveRow),
            read(ProgramParameters::sliderAssignRow), program.getProgramTuningIndex()};
}
} // namespace p40716_collection
