/*
 * Maps a TuneOctData onto the image-and-information container under the qrvlTunO tags. The 36 note
 * bytes form the image and the octave's information XML forms the information section. Reading
 * goes through three hooks overridden from ImageAndInformationDeserializer: they reset the notes,
 * replace them from a block, and read the texts.
 */
#include "data/p40716/TuneOctDataSerialization.h"

#include "data/p40716/TuneOctData.h"

namespace p40716_data
{
data::SerializedData TuneOctDataSerializer::serialize() const
{
    const auto& bytes = record.getNotes();
    return data::ImageAndInformationSerializer(tuneOctContainerTags)
        .serialize(bytes.data(), bytes.size(), *record.getInformation().createXml());
}

TuneOctDataDeserializer::TuneOctDataDeserializer(TuneOctData& target)
    : data::ImageAndInformationDeserializer(tuneOctContainerTags), record(target)
{
}

void TuneOctDataDeserializer::resetImage()
{
    // initialize resets only the notes, so the octave's texts stay as they were.
    record.initialize();
}

void TuneOctDataDeserializer::setImage(const juce::MemoryBlock& bytes)
{
    // setNotes copies at most 36 bytes and zero-fills the rest, so a short or long block still
    // gives a full octave.
    record.setNotes(bytes);
}

bool TuneOctDataDeserializer::readInformation(const juce::XmlElement& element)
{
    // Reading into a copy keeps the record's texts unchanged when readXml fails.
    auto information = record.getInformation();
    if (!information.readXml(element))
        return false;
    record.setInformation(information);
    return true;
}
} // namespace p40716_data
