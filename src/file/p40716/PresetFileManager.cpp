/*
 * Manages installed preset copies in one folder, with an XML index whose Preset entries pair a
 * DataID with a file name. The constructor loads the index once, refusing oversized files, or
 * starts an empty root. An import first parses the preset to learn its DataID. It then either
 * overwrites the file named by the matching entry, or saves a new uniquely named file, appends an
 * entry and saves the index. Every stored file name passes isPlainFileName before a path is built
 * from it.
 */
#include "file/p40716/PresetFileManager.h"

#include "QrvlCoreResources.h"
#include "data/XmlFromOutside.h"
#include "data/p40716/PresetData.h"
#include "file/MemoryBasedZipUncompressor.h"
#include "file/SafeFileName.h"
#include "file/XmlBytes.h"
#include "file/p40716/PresetFileReader.h"

namespace p40716_file
{
namespace
{
constexpr const char* indexRoot = "quarvel_PresetInformation";
constexpr const char* entryElement = "Preset";
constexpr const char* dataIDElement = "DataID";
constexpr const char* fileElement = "File";

// Gives the text of the first child whose tag matches name, ignoring case, or an empty string when
// no child matches.
juce::String childText(const juce::XmlElement& entry, const char* name)
{
    for (const auto* child : entry.getChildIterator())
        if (child->getTagName().equalsIgnoreCase(name))
            return child->getAllSubText();
    return {};
}
} // namespace

PresetFileManager::PresetFileManager(const juce::File& presetFolder, file::SafeFileSaver& saverToUse)
    : folder(presetFolder), saver(saverToUse)
{
    juce::MemoryBlock bytes;
    const auto indexFile = folder.getChildFile(indexFileName);
    // A file larger than the archive cap is never loaded, and one that does not parse leaves index
    // null; in both cases an empty root is made below.
    if (indexFile.getSize() <= file::MemoryBasedZipUncompressor::maxArchiveBytes &&
        indexFile.loadFileAsData(bytes))
        index = data::parseXmlFromOutside(bytes);
    if (index == nullptr)
        index = std::make_unique<juce::XmlElement>(indexRoot);
}

juce::File PresetFileManager::getPresetFolder() const
{
    // Each call makes sure the folder exists, so any path built from the result can be saved into
    // directly.
    folder.createDirectory();
    return folder;
}

int PresetFileManager::getNumPresetFiles() const
{
    return index->getNumChildElements();
}

juce::File PresetFileManager::getPresetFile(int number) const
{
    // getChildElement gives null for an out-of-range number, which leads to the empty path.
    const auto* entry = index->getChildElement(number);
    const auto name = entry != nullptr ? childText(*entry, fileElement) : juce::String();
    return file::isPlainFileName(name) ? getPresetFolder().getChildFile(name) : juce::File();
}

const juce::XmlElement* PresetFileManager::findEntry(const juce::String& dataID) const
{
    // This is a linear scan: the first entry whose DataID text matches, ignoring case, wins.
    for (const auto* entry : index->getChildIterator())
        if (childText(*entry, dataIDElement).equalsIgnoreCase(dataID))
            return entry;
    return nullptr;
}

// Two DataIDs may make the same safe name ("a/b" and "a_b"), so a name already taken gets a
// number instead of overwriting another library's file.
juce::String PresetFileManager::newFileName(const juce::String& dataID) const
{
    const auto stem = file::safeFileName(dataID, "Preset");
    // The false argument makes JUCE append a plain number, without brackets, when stem plus
    // extension is already taken.
    return getPresetFolder().getNonexistentChildFile(stem, installedExtension, false).getFileName();
}

bool PresetFileManager::importPresetFile(const juce::File& presetFile)
{
    juce::MemoryBlock bytes;
    // The size is checked before loading, so an oversized file is refused without being read into
    // memory.
    if (presetFile.getSize() > file::MemoryBasedZipUncompressor::maxArchiveBytes ||
        !presetFile.loadFileAsData(bytes))
        return false;
    return importPresetBytes(bytes);
}

bool PresetFileManager::importPresetBytes(const juce::MemoryBlock& presetBytes)
{
    p40716_data::PresetData preset;
    // Parsing first both refuses bytes that are not a preset and yields the DataID; the bytes
    // saved afterwards are the ones given, not re-encoded.
    if (PresetFileReader(preset).readBytes(presetBytes) != 0)
        return false;
    const auto& dataID = preset.getInformation().dataID;

    // Replacing the file of an existing entry leaves the index as it was, so no index save
    // follows.
    if (const auto* entry = findEntry(dataID))
    {
        const auto name = childText(*entry, fileElement);
        return file::isPlainFileName(name) &&
               saver.save(getPresetFolder().getChildFile(name), presetBytes) == 0;
    }

    const auto name = newFileName(dataID);
    const auto target = getPresetFolder().getChildFile(name);
    // The copy is saved before its entry is added, so a failed save leaves the index unchanged.
    if (saver.save(target, presetBytes) != 0)
        return false;

    auto* entry = index->createNewChildElement(entryElement);
    entry->createNewChildElement(dataIDElement)->addTextElement(dataID);
    entry->createNewChildElement(fileElement)->addTextElement(name);
    if (saveIndex())
        return true;

    // Without its index entry the copy would never be found again.
    index->removeChildElement(entry, true);
    target.deleteFile();
    return false;
}

bool PresetFileManager::saveIndex()
{
    // The index is written in the program's common XML layout through the same saver as the preset
    // copies.
    return saver.save(getPresetFolder().getChildFile(indexFileName), file::xmlBytes(*index)) == 0;
}

bool PresetFileManager::installFactoryPresets()
{
    // The factory archive is imported like any preset, so installing again replaces the file of
    // its DataID rather than adding another.
    return importPresetBytes(factoryPresetArchive());
}

bool PresetFileManager::uninstallAll()
{
    // isDirectory is checked first, so a missing folder returns false without attempting a delete.
    return folder.isDirectory() && folder.deleteRecursively();
}

juce::MemoryBlock PresetFileManager::factoryPresetArchive()
{
    // Copies the embedded resource bytes into a new MemoryBlock.
    return {QrvlCoreResources::FactoryPreset_qrvlpreset,
            (size_t)QrvlCoreResources::FactoryPreset_qrvlpresetSize};
}
} // namespace p40716_file
