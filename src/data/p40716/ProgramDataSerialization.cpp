/*
 * Binds ProgramData to the shared image-and-information container under the "qrvlProg" tags. The
 * serializer writes the image bytes and the information XML. The deserializer answers the base
 * class's calls to reset the image, set it from bytes and read the information.
 */
#include "data/p40716/ProgramDataSerialization.h"

#include "data/p40716/ProgramData.h"

namespace p40716_data
{
data::SerializedData ProgramDataSerializer::serialize() const
{
    const auto& bytes = record.getImage();
    return data::ImageAndInformationSerializer(programContainerTags)
        .serialize(bytes.data(), bytes.size(), *record.getInformation().createXml());
}

ProgramDataDeserializer::ProgramDataDeserializer(ProgramData& target)
    : data::ImageAndInformationDeserializer(programContainerTags), record(target)
{
}

void ProgramDataDeserializer::resetImage()
{
    record.initialize();
}

void ProgramDataDeserializer::setImage(const juce::MemoryBlock& bytes)
{
    record.setImage(bytes);
}

bool ProgramDataDeserializer::readInformation(const juce::XmlElement& element)
{
    // Reading into a copy means that a rejected root element leaves the record's information
    // untouched.
    auto information = record.getInformation();
    if (!information.readXml(element))
        return false;
    record.setInformation(information);
    return true;
}
} // namespace p40716_data
