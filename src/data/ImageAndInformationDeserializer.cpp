/*
 * Reads a two-section container back into a record. It checks the container's tag and clears the
 * image. Then it hands each section whose stored tag matches to setImage, or parses it as XML and
 * passes it to readInformation. Sections with any other tag are skipped.
 */
#include "data/ImageAndInformationDeserializer.h"

#include "data/SerializedDataHeader.h"
#include "data/SerializedSectionDataReader.h"
#include "data/SerializedXmlText.h"

namespace data
{
ImageAndInformationDeserializer::ImageAndInformationDeserializer(const ImageAndInformationTags& tagNames)
    : tags(tagNames)
{
}

int ImageAndInformationDeserializer::deserialize(const SerializedData& container)
{
    SerializedSectionDataReader reader(container);
    if (!reader.read())
        return unreadableContainer;
    // Tags are compared as stored, cut to 8 characters, since that is all a header keeps.
    if (reader.getTag() != SerializedDataHeader::storedTag(tags.container))
        return wrongContainerTag;

    resetImage();

    const auto imageTag = SerializedDataHeader::storedTag(tags.image);
    const auto informationTag = SerializedDataHeader::storedTag(tags.information);
    // When both tags are stored alike, the first such section is the image, the second the
    // information, as the writer orders them.
    const bool tagsStoredAlike = imageTag == informationTag;
    int alikeSectionsSeen = 0;

    for (const auto& section : reader.getSections())
    {
        bool isImage = section.tag == imageTag;
        bool isInformation = section.tag == informationTag;
        if (tagsStoredAlike && isImage)
        {
            // When both tags are cut to the same 8 characters, section 0 is the image and section
            // 1 the information. Any later section with that tag is neither.
            isImage = alikeSectionsSeen == 0;
            isInformation = alikeSectionsSeen == 1;
            ++alikeSectionsSeen;
        }

        if (isImage)
        {
            setImage(section.data);
        }
        else if (isInformation)
        {
            // A null element, such as one from an empty or 0-led block, ends the reading like
            // unreadable information.
            auto element = SerializedXmlText::parse(section.data);
            if (element == nullptr || !readInformation(*element))
                return brokenInformation;
        }
    }
    return success;
}
} // namespace data
