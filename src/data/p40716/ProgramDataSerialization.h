#pragma once

#include "data/ImageAndInformationDeserializer.h"
#include "data/ImageAndInformationSerializer.h"

namespace p40716_data
{
class ProgramData;

// Container "qrvlProg" with the sections "qrvlPrgD" (the 448-byte image) and "qrvlPrgI" (information XML).
inline constexpr data::ImageAndInformationTags programContainerTags{"qrvlProg", "qrvlPrgD", "qrvlPrgI"};

class ProgramDataSerializer
{
public:
    explicit ProgramDataSerializer(const ProgramData& source) : record(source) {}
    virtual ~ProgramDataSerializer() = default;

    data::SerializedData serialize() const;

private:
    const ProgramData& record;
};

// Result codes of ImageAndInformationDeserializer.
class ProgramDataDeserializer : public data::ImageAndInformationDeserializer
{
public:
    explicit ProgramDataDeserializer(ProgramData& target);

private:
    void resetImage() override;
    void setImage(const juce::MemoryBlock& bytes) override;
    bool readInformation(const juce::XmlElement& element) override;

    ProgramData& record;
};
} // namespace p40716_data
