/*
 * Packs a record's binary image and its information XML into one container, image section first.
 * The reader can then tell the two apart by order when their stored tags coincide.
 */
#include "data/ImageAndInformationSerializer.h"

#include "data/SerializedSectionDataWriter.h"
#include "data/SerializedXmlText.h"

namespace data
{
ImageAndInformationSerializer::ImageAndInformationSerializer(const ImageAndInformationTags& tagNames)
    : tags(tagNames)
{
}

SerializedData ImageAndInformationSerializer::serialize(const void* image, size_t imageSize,
                                                        const juce::XmlElement& information) const
{
    SerializedData container;
    SerializedSectionDataWriter writer(container);
    writer.addSection(tags.image, juce::MemoryBlock(image, imageSize));
    writer.addSection(tags.information, SerializedXmlText::toBytes(information));
    // Must come last: the container header needs the final count and length of the sections.
    writer.finish(tags.container);
    return container;
}
} // namespace data
