/*
 * Maps a TuneScaleData onto the image-and-information container under the qrvlTunS tags. The 384
 * note bytes form the image and the scale's information XML forms the information section. Reading
 * goes through three hooks overridden from ImageAndInformationDeserializer: they reset the notes,
 * replace them from a block, and read the texts.
 */
#include "data/p40716/TuneScaleDataSerialization.h"

#include "data/p40716/TuneScaleData.h"

namespace p40716_data
{
data::SerializedData TuneScaleDataSerializer::serialize() const
{
    const auto& bytes = record.getNotes();
    return data::ImageAndInformationSerializer(tuneScaleContainerTags)
        .serialize(bytes.data(), bytes.size(), *record.getInformation().createXml());
}

TuneScaleDataDeserializer::TuneScaleDataDeserializer(TuneScaleData& target)
    : data::ImageAndInformationDeserializer(tuneScaleContainerTags), record(target)
{
}

void TuneScaleDataDeserializer::resetImage()
{
    // Resets only the notes, to equal temperament; the texts stay.
    record.initialize();
}

void TuneScaleDataDeserializer::setImage(const juce::MemoryBlock& bytes)
{
    // setNotes copies at most 384 bytes and zero-fills the rest, so any block size gives 128 keys.
    record.setNotes(bytes);
}

bool TuneScaleDataDeserializer::readInformation(const juce::XmlElement& element)
{
    // Reading into a copy keeps the record's texts unchanged when readXml fails.
    auto information = record.getInformation();
    if (!information.readXml(element))
        return false;
    record.setInformation(information);
    return true;
}
} // namespace p40716_data
