// Feeds arbitrary bytes, as another program could put them on the clipboard, as the information
// text of a program, a user scale and a user octave in containers that are otherwise whole, so
// that every run reaches the information's XML. Reading must fail cleanly or succeed.
// Dictionary: xml.dict
#include "data/SerializedSectionDataReader.h"
#include "data/SerializedSectionDataWriter.h"
#include "data/p40716/ProgramData.h"
#include "data/p40716/TuneOctData.h"
#include "data/p40716/TuneScaleData.h"

#include <cstddef>
#include <cstdint>

namespace
{
// The record's own container with its information section replaced by the bytes.
data::SerializedData withInformation(const data::SerializedData& original,
                                     const juce::MemoryBlock& information)
{
    data::SerializedSectionDataReader reader(original);
    reader.read();
    data::SerializedData container;
    data::SerializedSectionDataWriter writer(container);
    const auto& sections = reader.getSections();
    if (!sections.empty())
        writer.addSection(sections.front().tag, sections.front().data);
    if (sections.size() > 1)
        writer.addSection(sections[1].tag, information);
    writer.finish(reader.getTag());
    return container;
}

template <typename Record>
void readAs(const juce::MemoryBlock& information)
{
    static const auto original = Record().serialize();
    Record record;
    record.deserialize(withInformation(original, information));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const juce::MemoryBlock information(bytes, size);
    readAs<p40716_data::ProgramData>(information);
    readAs<p40716_data::TuneScaleData>(information);
    readAs<p40716_data::TuneOctData>(information);
    return 0;
}
