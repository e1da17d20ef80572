#pragma once

#include "data/Data.h"
#include "data/SerializableData.h"
#include "data/p40716/ProgramInformation.h"

#include <array>

namespace p40716_data
{
// One program: the 448-byte image the device sends and receives, carried unchanged, plus our
// own programmer and comment texts. Only the name, the waves, the slider assignment and the
// scale set are ever read or changed here.
class ProgramData : public data::Data, public data::SerializableData
{
public:
    static constexpr int imageSize = 448;
    static constexpr int nameOffset = 4;
    static constexpr int nameLength = 12;
    static constexpr int scaleSetOffset = 38;
    static constexpr int numTuningIndexes = 32;

    using Image = std::array<juce::uint8, imageSize>;

    // Starts as the initial program ("Init Program") with empty texts.
    ProgramData();
    ~ProgramData() override = default;
    ProgramData(const ProgramData&) = default;
    ProgramData& operator=(const ProgramData&) = default;

    static const Image& getInitialImage();

    // The image becomes the initial program; programmer and comment stay.
    void initialize();

    // The 12 name bytes up to the first 0 byte or byte of 128 or more; trailing blanks stay.
    juce::String getName() const;

    // The first 12 UTF-8 bytes of the text, padded with blanks; never a 0 byte.
    void setName(const juce::String& name);

    juce::uint8 getScaleSet() const { return image[scaleSetOffset]; }
    void setScaleSet(juce::uint8 scaleSet) { image[scaleSetOffset] = scaleSet; }

    // The microtuning as the tuning dialog lists it: 0 to 19 factory tunings, 20 to 25 user
    // scales 1 to 6, 26 to 31 user octaves 1 to 6; unnamed scale sets show as 0.
    int getProgramTuningIndex() const;
    static int tuningIndexForScaleSet(juce::uint8 scaleSet);

    // The reverse of getProgramTuningIndex; an index outside 0 to 31 changes nothing.
    void setProgramTuningIndex(int index);

    const Image& getImage() const { return image; }
    void setImage(const Image& newImage) { image = newImage; }

    // The first 448 bytes; 0 where fewer are given.
    void setImage(const void* bytes, size_t size);
    void setImage(const juce::MemoryBlock& block);

    const ProgramInformation& getInformation() const { return information; }
    void setInformation(const ProgramInformation& newInformation) { information = newInformation; }

    // Copies image and information.
    void assign(const ProgramData& other) { *this = other; }

    data::SerializedData serialize() const override;
    bool deserialize(const data::SerializedData& container) override;

    bool operator==(const ProgramData& other) const;
    bool operator!=(const ProgramData& other) const { return !(*this == other); }

private:
    Image image;
    ProgramInformation information;
};
} // namespace p40716_data
