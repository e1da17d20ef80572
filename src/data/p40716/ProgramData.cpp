/*
 * Holds one program's raw image and texts and gives typed access to the name bytes and the scale
 * set byte. The scale set maps to and from the tuning index the dialog lists. Each program starts
 * from one shared initial image, built on first use, and serialization is handed to the
 * ProgramDataSerializer and ProgramDataDeserializer pair.
 */
#include "data/p40716/ProgramData.h"

#include "data/p40716/ProgramDataSerialization.h"

#include <algorithm>
#include <cstring>

namespace p40716_data
{
namespace
{
// Scale sets 128 to 139 are the user scales and octaves; 20 to 127 have no tuning index.
constexpr int firstUserScaleSet = 128;
constexpr int lastUserScaleSet = 139;
constexpr int numFactoryTunings = 20;
// User scales and octaves: scale set = tuning index + 108.
constexpr int userTuningOffset = firstUserScaleSet - numFactoryTunings;

ProgramData::Image makeInitialImage()
{
    ProgramData::Image image{};
    const juce::uint8 head[] = {
        0x50, 0x52, 0x4F, 0x47, 0x49, 0x6E, 0x69, 0x74,
        0x20, 0x50, 0x72, 0x6F, 0x67, 0x72, 0x61, 0x6D, // "PROG" "Init Program"
        0x80, 0x00, 0x80, 0x00, 0xFF, 0x00, 0xFF, 0x00,
        0x00, 0x00, 0x80, 0x80, 0x80, 0x00, 0x90, 0x90, //
        0x00, 0x33, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00,
        0x00, 0x00, 0x38, 0x22, 0x00, 0x66, 0x00, 0xFF, //
    };
    std::memcpy(image.data(), head, sizeof(head));
    // Bytes 48 to 95 become 0xFF; the bytes past the head stay 0 apart from the mark at 96.
    std::fill(image.begin() + 48, image.begin() + 96, juce::uint8{0xFF});
    const char sequenceMark[] = {'S', 'E', 'Q', 'D'};
    std::memcpy(image.data() + 96, sequenceMark, sizeof(sequenceMark));
    return image;
}
} // namespace

ProgramData::ProgramData() : image(getInitialImage()) {}

const ProgramData::Image& ProgramData::getInitialImage()
{
    static const Image initial = makeInitialImage();
    return initial;
}

void ProgramData::initialize()
{
    image = getInitialImage();
}

juce::String ProgramData::getName() const
{
    // The extra zero byte terminates the text even when all 12 bytes are name characters.
    char name[nameLength + 1] = {};
    for (int i = 0; i < nameLength; ++i)
    {
        const auto byte = image[static_cast<size_t>(nameOffset + i)];
        // Bytes of 128 or more are not ASCII: they end the name like a 0 byte.
        if (byte == 0 || byte >= 0x80)
            break;
        name[i] = static_cast<char>(byte);
    }
    return juce::String(name);
}

void ProgramData::setName(const juce::String& name)
{
    const char* utf8 = name.toRawUTF8();
    const auto length = std::min(std::strlen(utf8), static_cast<size_t>(nameLength));
    auto* target = image.data() + nameOffset;
    // Blanks are written first so that a short name overwrites every old byte: "Bass" leaves
    // "Bass" followed by eight blanks.
    std::fill(target, target + nameLength, juce::uint8{' '});
    std::memcpy(target, utf8, length);
}

int ProgramData::getProgramTuningIndex() const
{
    return tuningIndexForScaleSet(getScaleSet());
}

int ProgramData::tuningIndexForScaleSet(juce::uint8 scaleSet)
{
    // Scale set 5 gives 5, 128 gives 20 and 139 gives 31; 20 to 127 and 140 to 255 give 0.
    if (scaleSet < numFactoryTunings)
        return scaleSet;
    if (scaleSet >= firstUserScaleSet && scaleSet <= lastUserScaleSet)
        return scaleSet - userTuningOffset;
    return 0;
}

void ProgramData::setProgramTuningIndex(int index)
{
    if (index < 0 || index >= numTuningIndexes)
        return;
    // Index 25 becomes scale set 133, the reverse of tuningIndexForScaleSet.
    setScaleSet(static_cast<juce::uint8>(index < numFactoryTunings ? index : index + userTuningOffset));
}

void ProgramData::setImage(const void* bytes, size_t size)
{
    // Zeroing first leaves 0 past the given bytes; a null pointer leaves an all-zero image.
    image.fill(0);
    if (bytes != nullptr)
        std::memcpy(image.data(), bytes, std::min(size, image.size()));
}

void ProgramData::setImage(const juce::MemoryBlock& block)
{
    setImage(block.getData(), block.getSize());
}

data::SerializedData ProgramData::serialize() const
{
    return ProgramDataSerializer(*this).serialize();
}

bool ProgramData::deserialize(const data::SerializedData& container)
{
    // Only the success code gives true; every other result code gives false.
    return ProgramDataDeserializer(*this).deserialize(container) == ProgramDataDeserializer::success;
}

bool ProgramData::operator==(const ProgramData& other) const
{
    return image == other.image && information == other.information;
}
} // namespace p40716_data
