/*
 * Builds a library archive in memory. Each add call writes a record's entries at once under a base
 * name, numbered per kind from zero, and remembers that name. writeToFile then adds a table of
 * contents built from the remembered names and saves the archive through the given saver. Only
 * names added before writeToFile appear in the table.
 */
#include "file/p40716/ZipLibraryFileWriter.h"

#include "file/FileErrorCodes.h"
#include "file/XmlBytes.h"
#include "file/p40716/LibraryArchiveNames.h"

namespace p40716_file
{
namespace names = LibraryArchiveNames;

// Pads to at least three digits: number 7 gives the prefix plus 007, while 1234 stays 1234 since
// padding never cuts.
juce::String ZipLibraryFileWriter::baseName(const char* prefix, int number)
{
    return prefix + juce::String(number).paddedLeft('0', 3);
}

void ZipLibraryFileWriter::addItem(const juce::String& base, const char* binarySuffix, const void* binary,
                                   size_t binarySize, const char* informationSuffix,
                                   const juce::XmlElement& information)
{
    // The binary and information entries share the base name and differ only in suffix, which is
    // how the table pairs them.
    builder.addEntry(base + binarySuffix, juce::MemoryBlock(binary, binarySize), names::compressionLevel);
    builder.addEntry(base + informationSuffix, file::xmlBytes(information), names::compressionLevel);
}

void ZipLibraryFileWriter::addProgram(const p40716_data::ProgramData& program)
{
    // The count of programs already added is the number, so the first program is 0.
    const auto base = baseName(names::programPrefix, programs.size());
    const auto& image = program.getImage();
    addItem(base, names::programBinary, image.data(), image.size(), names::programInformation,
            *program.getInformation().createXml());
    programs.add(base);
}

// Unlike the other kinds, this has no number and no binary entry: one fixed entry name holds the
// XML.
void ZipLibraryFileWriter::addPresetInformation(const p40716_data::PresetInformation& information)
{
    builder.addEntry(names::presetInformation, file::xmlBytes(*information.createXml()),
                     names::compressionLevel);
    presetInformation.add(names::presetInformation);
}

void ZipLibraryFileWriter::addTuneScale(const p40716_data::TuneScaleData& scale)
{
    const auto base = baseName(names::tuneScalePrefix, tuneScales.size());
    const auto& notes = scale.getNotes();
    addItem(base, names::tuneScaleBinary, notes.data(), notes.size(), names::tuneScaleInformation,
            *scale.getInformation().createXml());
    tuneScales.add(base);
}

void ZipLibraryFileWriter::addTuneOct(const p40716_data::TuneOctData& octave)
{
    const auto base = baseName(names::tuneOctPrefix, tuneOcts.size());
    const auto& notes = octave.getNotes();
    addItem(base, names::tuneOctBinary, notes.data(), notes.size(), names::tuneOctInformation,
            *octave.getInformation().createXml());
    tuneOcts.add(base);
}

// Writes the structure the reader checks: a root holding the product name and a contents element
// with one child per item naming its entries; the counts go in attributes.
std::unique_ptr<juce::XmlElement> ZipLibraryFileWriter::createFileInformation() const
{
    auto root = std::make_unique<juce::XmlElement>(names::rootElement);
    root->createNewChildElement(names::productElement)->addTextElement(names::productName);

    auto* contents = root->createNewChildElement(names::contentsElement);
    contents->setAttribute("NumProgramData", programs.size());
    contents->setAttribute("NumPresetInformation", presetInformation.size());
    contents->setAttribute("NumTuneScaleData", tuneScales.size());
    contents->setAttribute("NumTuneOctData", tuneOcts.size());

    auto addTextChild = [](juce::XmlElement& parent, const char* name, const juce::String& text)
    { parent.createNewChildElement(name)->addTextElement(text); };

    // Preset information is listed before programs, scales and octaves, each kind in order of
    // addition.
    for (const auto& entry : presetInformation)
        addTextChild(*contents->createNewChildElement(names::presetInformationElement), names::fileElement,
                     entry);

    auto addItems = [&](const juce::StringArray& bases, const char* element, const char* informationSuffix,
                        const char* binaryElement, const char* binarySuffix)
    {
        for (const auto& base : bases)
        {
            auto* item = contents->createNewChildElement(element);
            addTextChild(*item, names::informationElement, base + informationSuffix);
            addTextChild(*item, binaryElement, base + binarySuffix);
        }
    };
    addItems(programs, names::programElement, names::programInformation, names::programBinaryElement,
             names::programBinary);
    addItems(tuneScales, names::tuneScaleElement, names::tuneScaleInformation, names::tuneScaleBinaryElement,
             names::tuneScaleBinary);
    addItems(tuneOcts, names::tuneOctElement, names::tuneOctInformation, names::tuneOctBinaryElement,
             names::tuneOctBinary);
    return root;
}

// The table goes in as the last entry, after every record.
int ZipLibraryFileWriter::writeToFile(const juce::File& target, file::SafeFileSaver& saver)
{
    builder.addEntry(names::fileInformation, file::xmlBytes(*createFileInformation()),
                     names::compressionLevel);

    juce::MemoryOutputStream archive;
    // A failed build returns before the saver runs, so the target file is not touched; otherwise
    // the saver's code is returned.
    if (!builder.writeToStream(archive))
        return file::WriteErrorWriteData;
    return saver.save(target, archive.getMemoryBlock());
}
} // namespace p40716_file
