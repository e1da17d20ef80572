#include "app/p40716/backup/BackupFolder.h"

#include "app/text/LocalizedText.h"
#include "file/FileErrorCodes.h"
#include "file/p40716/FileExtensions.h"
#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/ProgramFileWriter.h"
#include "file/p40716/TuneOctFileWriter.h"
#include "file/p40716/TuneScaleFileWriter.h"

namespace p40716_application
{
namespace
{
using p40716_data::DeviceMemoryItems;

// "YYYY-MM-DD HH-MM-SS " starts every backup's name.
constexpr int stampLength = 20;

bool isBackupName(const juce::String& name)
{
    if (name.length() <= stampLength)
        return false;
    for (int i = 0; i < stampLength - 1; ++i)
    {
        const auto c = name[i];
        const bool separator = i == 4 || i == 7 || i == 13 || i == 16;
        const bool blank = i == 10;
        if (separator ? c != '-' : blank ? c != ' ' : !juce::CharacterFunctions::isDigit(c))
            return false;
    }
    return name[stampLength - 1] == ' ';
}

juce::Array<juce::File> backupFiles(const juce::File& folder)
{
    juce::Array<juce::File> files;
    for (const auto& entry : juce::RangedDirectoryIterator(folder, false, "*", juce::File::findFiles))
        if (isBackupName(entry.getFile().getFileName()))
            files.add(entry.getFile());
    // Newest first: names start with the time.
    std::sort(files.begin(), files.end(),
              [](const juce::File& a, const juce::File& b) { return a.getFileName() > b.getFileName(); });
    return files;
}

juce::Time timeOfName(const juce::String& name)
{
    const auto number = [&name](int start, int length)
    { return name.substring(start, start + length).getIntValue(); };
    return juce::Time(number(0, 4), number(5, 2) - 1, number(8, 2), number(11, 2), number(14, 2),
                      number(17, 2), 0, true);
}
} // namespace

BackupFolder::BackupFolder(const juce::File& backupFolder, Clock clockToUse)
    : folder(backupFolder), clock(std::move(clockToUse))
{
}

juce::Result BackupFolder::keepBackup(const DeviceMemoryItems& items,
                                      const p40716_data::LibraryData& overwritten)
{
    {
        const juce::ScopedLock scope(lock);
        lastKept.clear();
    }
    const auto created = folder.createDirectory();
    if (created.failed())
        return created;
    stamp = clock().formatted("%Y-%m-%d %H-%M-%S ");

    auto result = juce::Result::ok();
    if (items.kind == DeviceMemoryItems::Kind::everything)
        result = writeOne("Write all", p40716_file::extension::library,
                          [&](const juce::File& file)
                          { return p40716_file::LibraryFileWriter(overwritten).write(file); });
    for (size_t i = 0;
         result.wasOk() && items.kind != DeviceMemoryItems::Kind::everything && i < items.programs.size();
         ++i)
    {
        const int number = items.programs[i];
        result = writeOne("Program " + juce::String(number + 1).paddedLeft('0', 3),
                          p40716_file::extension::program,
                          [&](const juce::File& file) {
                              return p40716_file::ProgramFileWriter(overwritten.program(number)).write(file);
                          });
    }
    if (items.kind == DeviceMemoryItems::Kind::scale)
        result = writeOne(
            "User scale " + juce::String(items.scales.front() + 1), p40716_file::extension::tuneScale,
            [&](const juce::File& file) {
                return p40716_file::TuneScaleFileWriter(overwritten.scale(items.scales.front())).write(file);
            });
    if (items.kind == DeviceMemoryItems::Kind::octave)
        result = writeOne(
            "User octave " + juce::String(items.octaves.front() + 1), p40716_file::extension::tuneOct,
            [&](const juce::File& file) {
                return p40716_file::TuneOctFileWriter(overwritten.octave(items.octaves.front())).write(file);
            });
    if (result.wasOk())
        removeOldest();
    return result;
}

juce::Result BackupFolder::writeOne(const juce::String& what, const char* extension,
                                    const std::function<int(const juce::File&)>& write)
{
    auto target = folder.getChildFile(stamp + what + extension);
    // Two writes within one second: the second gets a counter.
    for (int copy = 2; target.exists(); ++copy)
        target = folder.getChildFile(stamp + what + " (" + juce::String(copy) + ")" + extension);
    const int code = write(target);
    if (code != file::WriteErrorNoError)
        return juce::Result::fail(localizedText(file::writeErrorKey(code)) + " " + target.getFullPathName());
    const juce::ScopedLock scope(lock);
    lastKept.add(target);
    return juce::Result::ok();
}

void BackupFolder::removeOldest() const
{
    const auto files = backupFiles(folder);
    for (int i = maxKept; i < files.size(); ++i)
        files[i].deleteFile();
}

juce::Array<juce::File> BackupFolder::getLastKept() const
{
    const juce::ScopedLock scope(lock);
    return lastKept;
}

int BackupFolder::placeOf(const juce::File& backup)
{
    const auto name = backup.getFileNameWithoutExtension();
    if (!isBackupName(name))
        return -1;
    // What follows the stamp, without the counter of a second backup in the same second.
    const auto what = name.substring(stampLength).upToFirstOccurrenceOf(" (", false, false);
    for (const auto* kind : {"Program ", "User scale ", "User octave "})
        if (what.startsWith(kind) && what.substring(juce::String(kind).length()).containsOnly("0123456789"))
            return what.getTrailingIntValue() - 1;
    return -1;
}

std::vector<BackupEntry> BackupFolder::list(const juce::File& backupFolder, int limit)
{
    std::vector<BackupEntry> entries;
    for (const auto& file : backupFiles(backupFolder))
    {
        if (static_cast<int>(entries.size()) >= limit)
            break;
        const auto name = file.getFileNameWithoutExtension();
        entries.push_back({file, timeOfName(name), name.substring(stampLength)});
    }
    return entries;
}
} // namespace p40716_application
