/*
 * Writes a library as one section container holding 112 nested record containers, and reads it
 * back. Reading fills a separate library, counting program and tuning sections to decide where
 * each record goes. It copies the result into the target only after every section it keeps has
 * been read without error.
 */
#include "data/p40716/LibraryDataSerialization.h"

#include "data/SerializedDataHeader.h"
#include "data/SerializedSectionDataReader.h"
#include "data/SerializedSectionDataWriter.h"
#include "data/p40716/LibraryData.h"

namespace p40716_data
{
namespace
{
// Each section's bytes form a whole container of the record's own kind, read by that record's own
// deserialize.
bool deserializeNested(data::SerializableData& record, const juce::MemoryBlock& bytes)
{
    return record.deserialize(data::SerializedData(bytes));
}
} // namespace

data::SerializedData LibraryDataSerializer::serialize() const
{
    data::SerializedData container;
    data::SerializedSectionDataWriter writer(container);
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        writer.addSection(LibraryContainerTags::program, library.program(i).serialize().getBlock());
    for (int i = 0; i < LibraryData::numScales; ++i)
        writer.addSection(LibraryContainerTags::scale, library.scale(i).serialize().getBlock());
    for (int i = 0; i < LibraryData::numOctaves; ++i)
        writer.addSection(LibraryContainerTags::octave, library.octave(i).serialize().getBlock());
    writer.finish(LibraryContainerTags::container);
    return container;
}

int LibraryDataDeserializer::deserialize(const data::SerializedData& container)
{
    data::SerializedSectionDataReader reader(container);
    if (!reader.read())
        return unreadableContainer;
    if (reader.getTag() != LibraryContainerTags::container)
        return wrongContainerTag;

    // Filled apart, so that a broken nested record leaves the library as it was.
    LibraryData received;
    // Scale and octave sections are stored under the same tag, so a section read back cannot say
    // which it is. The count of tuning sections decides: the first 6 are scales and the next 6 are
    // octaves.
    const auto tuningTag = data::SerializedDataHeader::storedTag(LibraryContainerTags::scale);
    jassert(tuningTag == data::SerializedDataHeader::storedTag(LibraryContainerTags::octave));
    int programs = 0;
    int tunings = 0;

    for (const auto& section : reader.getSections())
    {
        if (section.tag == LibraryContainerTags::program)
        {
            // Program sections past the 100th are still counted but never read, so they can
            // neither fail nor land anywhere.
            if (programs < LibraryData::numPrograms &&
                !deserializeNested(received.program(programs), section.data))
                return brokenProgram;
            ++programs;
        }
        else if (section.tag == tuningTag)
        {
            if (tunings < LibraryData::numScales)
            {
                if (!deserializeNested(received.scale(tunings), section.data))
                    return brokenScale;
            }
            else if (tunings < LibraryData::numScales + LibraryData::numOctaves)
            {
                // Example: the 9th tuning section arrives with tunings at 8 and goes to octave
                // index 2. A 13th or later tuning section is skipped.
                if (!deserializeNested(received.octave(tunings - LibraryData::numScales), section.data))
                    return brokenOctave;
            }
            ++tunings;
        }
    }

    // Places with no section in the container still hold default records in received, so they
    // replace the library's old ones.
    library.assign(received);
    return success;
}
} // namespace p40716_data
