#pragma once

#include "data/ImageAndInformationSerializer.h"

namespace data
{
// Reads a container written by ImageAndInformationSerializer into a record, which the
// derived class reaches through three operations.
class ImageAndInformationDeserializer
{
public:
    enum Result
    {
        success = 0,
        wrongContainerTag = 1,
        unreadableContainer = 2,
        brokenInformation = 3
    };

    virtual ~ImageAndInformationDeserializer() = default;

    // A truncated container or one of another kind leaves the record unchanged. Otherwise the
    // image is reset, then the sections apply in order; broken information ends the reading
    // with the image already taken.
    int deserialize(const SerializedData& container);

protected:
    explicit ImageAndInformationDeserializer(const ImageAndInformationTags& tags);

    virtual void resetImage() = 0;
    virtual void setImage(const juce::MemoryBlock& bytes) = 0;
    virtual bool readInformation(const juce::XmlElement& element) = 0;

private:
    ImageAndInformationTags tags;
};
} // namespace data
