#pragma once

#include "data/ImageAndInformationDeserializer.h"
#include "data/ImageAndInformationSerializer.h"

namespace p40716_data
{
class TuneOctData;

// Container "qrvlTunO" with the sections "qrvlTunOD" (the 36 bytes of the notes) and "qrvlTunOI" (information
// XML).
inline constexpr data::ImageAndInformationTags tuneOctContainerTags{"qrvlTunO", "qrvlTunOD", "qrvlTunOI"};

class TuneOctDataSerializer
{
public:
    explicit TuneOctDataSerializer(const TuneOctData& source) : record(source) {}
    virtual ~TuneOctDataSerializer() = default;

    data::SerializedData serialize() const;

private:
    const TuneOctData& record;
};

// Result codes of ImageAndInformationDeserializer.
class TuneOctDataDeserializer : public data::ImageAndInformationDeserializer
{
public:
    explicit TuneOctDataDeserializer(TuneOctData& target);

private:
    void resetImage() override;
    void setImage(const juce::MemoryBlock& bytes) override;
    bool readInformation(const juce::XmlElement& element) override;

    TuneOctData& record;
};
} // namespace p40716_data
