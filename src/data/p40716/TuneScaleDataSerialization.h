#pragma once

#include "data/ImageAndInformationDeserializer.h"
#include "data/ImageAndInformationSerializer.h"

namespace p40716_data
{
class TuneScaleData;

// Container "qrvlTunS" with the sections "qrvlTunSD" (the 384 bytes of the notes) and "qrvlTunSI"
// (information XML).
inline constexpr data::ImageAndInformationTags tuneScaleContainerTags{"qrvlTunS", "qrvlTunSD", "qrvlTunSI"};

class TuneScaleDataSerializer
{
public:
    explicit TuneScaleDataSerializer(const TuneScaleData& source) : record(source) {}
    virtual ~TuneScaleDataSerializer() = default;

    data::SerializedData serialize() const;

private:
    const TuneScaleData& record;
};

// Result codes of ImageAndInformationDeserializer.
class TuneScaleDataDeserializer : public data::ImageAndInformationDeserializer
{
public:
    explicit TuneScaleDataDeserializer(TuneScaleData& target);

private:
    void resetImage() override;
    void setImage(const juce::MemoryBlock& bytes) override;
    bool readInformation(const juce::XmlElement& element) override;

    TuneScaleData& record;
};
} // namespace p40716_data
