/*
 * Builds unusual inputs for tests of the program's readers. These are an information document with
 * hidden nesting, a library file with one entry replaced, and a serialized program container with
 * its information section replaced. Both replacements start from what the program itself writes
 * and rebuild it with one part swapped.
 */
#include "support/CraftedLibrary.h"

#include "data/SerializedSectionDataReader.h"
#include "data/SerializedSectionDataWriter.h"
#include "file/p40716/LibraryFileWriter.h"
#include "support/ScopedTemporaryFolder.h"

namespace testsupport
{
std::string nestingHiddenBehindSlashes(int times, bool closed)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><quarvel_ProgramInformation><Comment>";
    // Each repeat adds at most 9 bytes ("/>", "<a>" and "</a>"), plus room for the closing tags.
    // For example, times = 2 unclosed gives "/>/><a><a>" inside the comment.
    text.reserve(text.size() + (size_t)times * 9 + 64);
    for (int i = 0; i < times; ++i)
        text += "/>";
    for (int i = 0; i < times; ++i)
        text += "<a>";
    for (int i = 0; closed && i < times; ++i)
        text += "</a>";
    return text + "</Comment></quarvel_ProgramInformation>";
}

juce::MemoryBlock libraryFileWithFirstProgramInformation(const p40716_data::LibraryData& library,
                                                         const std::string& information)
{
    // The folder is declared first so it is removed last, after the stream reading from it has
    // been destroyed.
    ScopedTemporaryFolder folder;
    const auto written = folder.getFolder().getChildFile("normal.qrvllib");
    if (p40716_file::LibraryFileWriter(library).write(written) != 0)
        return {};
    juce::FileInputStream in(written);
    juce::ZipFile archive(in);
    juce::ZipFile::Builder builder;
    for (int i = 0; i < archive.getNumEntries(); ++i)
    {
        const auto name = archive.getEntry(i)->filename;
        juce::MemoryBlock bytes;
        // Only the first program's information entry is swapped; every other entry is copied
        // unchanged and in its original order.
        if (name == "Prog_000.prog_info")
        {
            bytes.append(information.data(), information.size());
        }
        else
        {
            std::unique_ptr<juce::InputStream> entry(archive.createStreamForEntry(i));
            entry->readIntoMemoryBlock(bytes);
        }
        // A zip entry's date cannot be before 1980; the framework's writer shifts a negative year.
        builder.addEntry(new juce::MemoryInputStream(bytes, true), 5, name, juce::Time(2024, 0, 1, 12, 0));
    }
    juce::MemoryOutputStream out;
    builder.writeToStream(out, nullptr);
    return out.getMemoryBlock();
}

data::SerializedData programContainerWithInformation(const p40716_data::ProgramData& program,
                                                     const std::string& information)
{
    const auto original = program.serialize();
    data::SerializedSectionDataReader reader(original);
    // At least two sections are needed; a failed read gives an empty container.
    if (!reader.read() || reader.getSections().size() < 2)
        return {};
    data::SerializedData crafted;
    data::SerializedSectionDataWriter writer(crafted);
    const auto& sections = reader.getSections();
    writer.addSection(sections.at(0).tag, sections.at(0).data);
    // The information text ends with one 0 byte, as the program writes it.
    writer.addSection(sections.at(1).tag, juce::MemoryBlock(information.c_str(), information.size() + 1));
    // Only the first two sections are written back, closed with the original container's tag.
    writer.finish(reader.getTag());
    return crafted;
}
} // namespace testsupport
