/*
 * Reads and writes the backup folder's manifest XML: a root of Write elements, each with Started,
 * Number, What and Entry attributes and File children naming the files that write made. Every name
 * read is checked by resolve, so names that leave the folder are dropped on reading.
 */
#include "app/p40716/backup/BackupManifest.h"

#include "data/XmlFromOutside.h"
#include "file/SafeFileSaver.h"
#include "file/XmlBytes.h"

namespace p40716_application
{
namespace
{
const char* const rootName = "QuarvelBackups";
const char* const writeName = "Write";
const char* const fileElementName = "File";

// A name the manifest may use: one or two plain parts ("a backup" or "a folder/a file").
bool isPlainRelativeName(const juce::String& name)
{
    juce::StringArray parts;
    parts.addTokens(name, "/", "");
    if (parts.isEmpty() || parts.size() > 2)
        return false;
    for (const auto& part : parts)
        if (part.isEmpty() || part == "." || part == ".." || part.containsAnyOf("\\:"))
            return false;
    return true;
}
} // namespace

bool BackupWrite::isNewerThan(const BackupWrite& other) const
{
    // The later start wins; within the same millisecond the higher number does.
    return startedMs != other.startedMs ? startedMs > other.startedMs : number > other.number;
}

BackupManifest::BackupManifest(const juce::File& backupFolder) : folder(backupFolder) {}

juce::File BackupManifest::resolve(const juce::String& relativeName) const
{
    // There are two guards: first the name's shape, then that the joined path really lies under
    // the folder.
    if (!isPlainRelativeName(relativeName))
        return {};
    const auto resolved = folder.getChildFile(relativeName);
    return resolved.isAChildOf(folder) ? resolved : juce::File();
}

std::vector<BackupWrite> BackupManifest::read() const
{
    std::vector<BackupWrite> writes;
    juce::MemoryBlock bytes;
    const auto file = folder.getChildFile(fileName);
    // A missing or unreadable file gives no writes, the same as an empty manifest.
    if (!file.existsAsFile() || !file.loadFileAsData(bytes))
        return writes;
    const auto root = data::parseXmlFromOutside(bytes);
    if (root == nullptr || !root->hasTagName(rootName))
        return writes;
    for (const auto* element : root->getChildWithTagNameIterator(writeName))
    {
        BackupWrite write;
        // Started is read as a 64-bit value because milliseconds since 1970 exceed an int.
        write.startedMs = element->getStringAttribute("Started").getLargeIntValue();
        write.number = element->getIntAttribute("Number");
        write.what = element->getStringAttribute("What");
        write.entry = element->getStringAttribute("Entry");
        // A write whose entry does not resolve is dropped whole; a File name that does not resolve
        // only drops that name.
        if (resolve(write.entry) == juce::File())
            continue;
        for (const auto* made : element->getChildWithTagNameIterator(fileElementName))
        {
            const auto name = made->getStringAttribute("Name");
            if (resolve(name) != juce::File())
                write.madeFiles.add(name);
        }
        writes.push_back(write);
    }
    return writes;
}

bool BackupManifest::write(const std::vector<BackupWrite>& writes) const
{
    juce::XmlElement root(rootName);
    for (const auto& write : writes)
    {
        auto* element = root.createNewChildElement(writeName);
        element->setAttribute("Started", juce::String(write.startedMs));
        element->setAttribute("Number", write.number);
        element->setAttribute("What", write.what);
        element->setAttribute("Entry", write.entry);
        for (const auto& name : write.madeFiles)
            element->createNewChildElement(fileElementName)->setAttribute("Name", name);
    }
    // The whole manifest is rebuilt from writes and saved through SafeFileSaver; only a result of
    // 0 counts as success.
    return file::SafeFileSaver::standard().save(folder.getChildFile(fileName), file::xmlBytes(root)) == 0;
}
} // namespace p40716_application
