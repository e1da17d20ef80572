#pragma once

#include "data/SerializedData.h"

namespace data
{
// The tag names of a record that serializes as a container of two sections: its binary image,
// then its information as XML text. A name longer than 8 characters loses the rest when
// written, so two names may end up stored alike; the reader then goes by their order.
struct ImageAndInformationTags
{
    const char* container;
    const char* image;
    const char* information;
};

class ImageAndInformationSerializer
{
public:
    explicit ImageAndInformationSerializer(const ImageAndInformationTags& tags);
    virtual ~ImageAndInformationSerializer() = default;

    SerializedData serialize(const void* image, size_t imageSize, const juce::XmlElement& information) const;

private:
    ImageAndInformationTags tags;
};
} // namespace data
