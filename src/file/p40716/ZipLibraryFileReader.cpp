/*
 * Decodes a library archive in two stages. First, readContents uncompresses every entry, checks
 * the table of contents and collects the entry names each item points to. Then read checks and
 * decodes those entries kind by kind and stops at the first failure. Information entries go
 * through a per-name parse cache, and every listed entry adds its size to a running total checked
 * against the uncompressor's limit. Getters return a shared default record for any index out of
 * range.
 */
#include "file/p40716/ZipLibraryFileReader.h"

#include "data/XmlFromOutside.h"
#include "file/FileErrorCodes.h"
#include "file/p40716/LibraryArchiveNames.h"

namespace p40716_file
{
namespace names = LibraryArchiveNames;

namespace
{
// Element names are compared ignoring letter case, as in every XML file of the program.
const juce::XmlElement* childNamed(const juce::XmlElement& parent, const char* name)
{
    // The first match wins, so a later duplicate child is never seen.
    for (const auto* child : parent.getChildIterator())
        if (child->getTagName().equalsIgnoreCase(name))
            return child;
    return nullptr;
}

bool isNamed(const juce::XmlElement& element, const char* name)
{
    return element.getTagName().equalsIgnoreCase(name);
}

// Programs take the binary as their image; every other record type goes through the template and
// takes it as notes.
void setBinary(p40716_data::ProgramData& program, const juce::MemoryBlock& bytes)
{
    program.setImage(bytes);
}

template <typename Tuning>
void setBinary(Tuning& tuning, const juce::MemoryBlock& bytes)
{
    tuning.setNotes(bytes);
}

// Works on a copy, so a failed XML read leaves the record's information unchanged.
template <typename Record>
bool readInformation(Record& record, const juce::XmlElement& xml)
{
    auto information = record.getInformation();
    if (!information.readXml(xml))
        return false;
    record.setInformation(information);
    return true;
}

// With two items, index 2 or -1 returns the one default-constructed spare shared by all calls for
// that type.
template <typename Record>
const Record& itemOrSpare(const std::vector<Record>& items, int index)
{
    static const Record spare;
    return index >= 0 && index < (int)items.size() ? items[(size_t)index] : spare;
}
} // namespace

ZipLibraryFileReader::ZipLibraryFileReader(const juce::File& archiveFile) : archive(archiveFile) {}

ZipLibraryFileReader::ZipLibraryFileReader(juce::MemoryBlock archiveBytes) : archive(std::move(archiveBytes))
{
}

// Parses a name on its first request only; a failed parse is cached as null too, so every later
// request for that name also gets null.
const juce::XmlElement* ZipLibraryFileReader::parsedEntry(const juce::String& name)
{
    auto found = parsedEntries.find(name);
    if (found == parsedEntries.end())
        found = parsedEntries.emplace(name, data::parseXmlFromOutside(archive.getEntryData(name))).first;
    return found->second.get();
}

// Counts the size on every call, even for a name counted before: an entry listed 1,000 times adds
// its size 1,000 times, so repetition reaches the limit instead of repeating the work.
bool ZipLibraryFileReader::withinReadLimit(const juce::String& name)
{
    bytesDecoded += archive.getEntryData(name).getSize();
    return bytesDecoded <= file::MemoryBasedZipUncompressor::maxTotalBytes;
}

// Stores only entry names; unknown elements are skipped, and a program, scale or octave lacking
// its information or binary child is dropped without an error.
void ZipLibraryFileReader::collectItems(const juce::XmlElement& contents)
{
    for (const auto* item : contents.getChildIterator())
    {
        if (isNamed(*item, names::programElement))
        {
            const auto* information = childNamed(*item, names::informationElement);
            const auto* binary = childNamed(*item, names::programBinaryElement);
            if (information != nullptr && binary != nullptr)
                programs.push_back({information->getAllSubText(), binary->getAllSubText(), {}});
        }
        else if (isNamed(*item, names::presetInformationElement))
        {
            if (const auto* fileName = childNamed(*item, names::fileElement))
                presetInformation.push_back({fileName->getAllSubText(), {}});
        }
        else if (isNamed(*item, names::tuneScaleElement))
        {
            const auto* information = childNamed(*item, names::informationElement);
            const auto* binary = childNamed(*item, names::tuneScaleBinaryElement);
            if (information != nullptr && binary != nullptr)
                tuneScales.push_back({information->getAllSubText(), binary->getAllSubText(), {}});
        }
        else if (isNamed(*item, names::tuneOctElement))
        {
            const auto* information = childNamed(*item, names::informationElement);
            const auto* binary = childNamed(*item, names::tuneOctBinaryElement);
            if (information != nullptr && binary != nullptr)
                tuneOcts.push_back({information->getAllSubText(), binary->getAllSubText(), {}});
        }
    }
}

int ZipLibraryFileReader::readContents()
{
    // A non-empty text from uncompressAll means failure; an archive without entries fails here
    // too, before any XML is read.
    if (archive.uncompressAll().isNotEmpty() || archive.getNumEntries() == 0)
        return file::ReadErrorFailedToUncompressZipFile;

    const auto root = data::parseXmlFromOutside(archive.getEntryData(names::fileInformation));
    if (root == nullptr)
        return file::ReadErrorFailedToParseXmlDocument;

    if (isNamed(*root, names::rootElement))
    {
        if (const auto* product = childNamed(*root, names::productElement))
        {
            // The product text need only contain the expected name.
            if (!product->getAllSubText().contains(names::productName))
                return file::ReadErrorDifferentTargetDevice;
            if (const auto* contents = childNamed(*root, names::contentsElement))
            {
                collectItems(*contents);
                return file::ReadErrorNoError;
            }
        }
    }
    return file::ReadErrorInvalidXmlDocument;
}

// The three codes let each kind report its own failures; the first failing item ends the loop,
// with earlier items already decoded.
template <typename Item>
int ZipLibraryFileReader::decodeItems(std::vector<Item>& items, size_t binarySize, int missingCode,
                                      int binaryCode, int informationCode)
{
    for (auto& item : items)
    {
        if (!archive.hasEntry(item.informationName) || !archive.hasEntry(item.binaryName))
            return missingCode;
        // Both entries of every item count toward the total, repeated or not.
        if (!withinReadLimit(item.binaryName) || !withinReadLimit(item.informationName))
            return file::ReadErrorFailedToUncompressZipFile;

        const auto& binary = archive.getEntryData(item.binaryName);
        // Only a minimum size is checked; a longer binary passes.
        if (binary.getSize() < binarySize)
            return binaryCode;
        // The binary is set before the information is read, so an information failure leaves this
        // record with the new binary while read still fails.
        setBinary(item.record, binary);

        const auto* information = parsedEntry(item.informationName);
        if (information == nullptr || !readInformation(item.record, *information))
            return informationCode;
    }
    return file::ReadErrorNoError;
}

// Runs in the order table of contents, preset information, programs, scales, octaves and returns
// the first nonzero code.
int ZipLibraryFileReader::read()
{
    if (const auto code = readContents(); code != file::ReadErrorNoError)
        return code;

    for (auto& item : presetInformation)
    {
        // Preset information has no binary, so a missing entry, a failed parse and a failed read
        // share one code.
        if (!archive.hasEntry(item.fileName))
            return file::ReadErrorFailedToReadPresetInformation;
        if (!withinReadLimit(item.fileName))
            return file::ReadErrorFailedToUncompressZipFile;
        const auto* xml = parsedEntry(item.fileName);
        if (xml == nullptr || !item.record.readXml(*xml))
            return file::ReadErrorFailedToReadPresetInformation;
    }

    if (const auto code = decodeItems(
            programs, p40716_data::ProgramData::imageSize, file::ReadErrorProgramDataMissing,
            file::ReadErrorFailedToReadProgramBinary, file::ReadErrorFailedToReadProgramInformation);
        code != file::ReadErrorNoError)
        return code;
    if (const auto code = decodeItems(
            tuneScales, p40716_data::TuneScaleData::notesSize, file::ReadErrorTuneScaleDataMissing,
            file::ReadErrorFailedToReadTuneScaleBinary, file::ReadErrorFailedToReadTuneScaleInformation);
        code != file::ReadErrorNoError)
        return code;
    return decodeItems(tuneOcts, p40716_data::TuneOctData::notesSize, file::ReadErrorTuneOctDataMissing,
                       file::ReadErrorFailedToReadTuneOctBinary,
                       file::ReadErrorFailedToReadTuneOctInformation);
}

const p40716_data::ProgramData& ZipLibraryFileReader::getProgram(int index) const
{
    return itemOrSpare(programs, index).record;
}

const p40716_data::PresetInformation& ZipLibraryFileReader::getPresetInformation(int index) const
{
    return itemOrSpare(presetInformation, index).record;
}

const p40716_data::TuneScaleData& ZipLibraryFileReader::getTuneScale(int index) const
{
    return itemOrSpare(tuneScales, index).record;
}

const p40716_data::TuneOctData& ZipLibraryFileReader::getTuneOct(int index) const
{
    return itemOrSpare(tuneOcts, index).record;
}
} // namespace p40716_file
