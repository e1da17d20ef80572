/*
 * Keeps a backup of what a device write overwrites and lists the backups kept. keepBackup writes
 * one file, or a folder of program files, named by a local time stamp and what was written.
 * writeOne adds each file it writes to lastKept under the lock. record then adds the write to the
 * manifest under a lock shared between processes, prunes the oldest writes beyond maxKept and
 * deletes their files. The static members read a folder without an instance: list merges manifest
 * writes with earlier-layout files, and placeOf reads an index from a name.
 */
#include "app/p40716/backup/BackupFolder.h"

#include "app/p40716/backup/BackupManifest.h"
#include "app/text/LocalizedText.h"
#include "file/FileErrorCodes.h"
#include "file/p40716/FileExtensions.h"
#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/ProgramFileWriter.h"
#include "file/p40716/TuneOctFileWriter.h"
#include "file/p40716/TuneScaleFileWriter.h"

#include <algorithm>
#include <set>

namespace p40716_application
{
namespace
{
using p40716_data::DeviceMemoryItems;
namespace extension = p40716_file::extension;

// "YYYY-MM-DD HH-MM-SS " starts every backup's name.
constexpr int stampLength = 20;

// True only for a name longer than the stamp whose first 20 characters follow its pattern; a bare
// stamp with nothing after it fails the length check.
bool isBackupName(const juce::String& name)
{
    if (name.length() <= stampLength)
        return false;
    // Positions 0 to 18 need '-' at 4, 7, 13 and 16, the blank between date and time at 10, and
    // digits everywhere else.
    for (int i = 0; i < stampLength - 1; ++i)
    {
        const auto c = name[i];
        const bool separator = i == 4 || i == 7 || i == 13 || i == 16;
        const bool blank = i == 10;
        if (separator ? c != '-' : blank ? c != ' ' : !juce::CharacterFunctions::isDigit(c))
            return false;
    }
    // Position 19 is the blank that ends the stamp.
    return name[stampLength - 1] == ' ';
}

// A backup file of the earlier layout: a record file named like a backup.
bool isEarlierLayoutBackup(const juce::File& file)
{
    // Both the stamped name and one of the four record extensions are needed; a stamped file with
    // any other extension does not count here.
    return isBackupName(file.getFileNameWithoutExtension()) &&
           (file.hasFileExtension(extension::library) || file.hasFileExtension(extension::program) ||
            file.hasFileExtension(extension::tuneScale) || file.hasFileExtension(extension::tuneOct));
}

// Rebuilds the time from the stamp's fixed positions: year at 0, month at 5, day at 8, hour at 11,
// minute at 14, second at 17.
juce::Time timeOfName(const juce::String& name)
{
    const auto number = [&name](int start, int length)
    { return name.substring(start, start + length).getIntValue(); };
    // juce::Time counts months from 0, hence the minus one; the final true reads the fields as
    // local time.
    return juce::Time(number(0, 4), number(5, 2) - 1, number(8, 2), number(11, 2), number(14, 2),
                      number(17, 2), 0, true);
}

// Program indexes start at 0 and names at 1, padded to three digits: index 11 gives "Program 012".
juce::String programWhat(int number)
{
    return "Program " + juce::String(number + 1).paddedLeft('0', 3);
}

// `base` + `suffix` in `parent`, or with a counter when that is taken (two writes in one second).
juce::File unusedName(const juce::File& parent, const juce::String& base, const juce::String& suffix)
{
    // The plain name is tried first, then "base (2)suffix", "base (3)suffix" and so on until a
    // name is free.
    auto target = parent.getChildFile(base + suffix);
    for (int copy = 2; target.exists(); ++copy)
        target = parent.getChildFile(base + " (" + juce::String(copy) + ")" + suffix);
    return target;
}

// The manifest's name of a file the backup made: "name", or "write folder/name".
juce::String manifestName(const juce::File& folder, const juce::File& file)
{
    // A file directly in the backup folder is named by its file name alone; a program file inside
    // a several-program folder gets that folder's name, a slash and its own name, the two-part
    // form the manifest accepts.
    const auto parent = file.getParentDirectory();
    return parent == folder ? file.getFileName() : parent.getFileName() + "/" + file.getFileName();
}

// Taken while the manifest is read and rewritten, also by another program keeping backups in
// the same folder.
juce::String processLockName(const juce::File& folder)
{
    // The name comes from a hash of the folder's full path, so every process keeping backups in
    // the same folder takes the same lock.
    return "qrvl-backups-" + juce::String::toHexString(folder.getFullPathName().hashCode64());
}

// Deletes the files a write's backup made, then its own folder if that is left empty: a file
// someone put there stays, and so does the folder holding it.
void removeWrite(const BackupManifest& manifest, const BackupWrite& write)
{
    // Names go through resolve, which refuses those that reach outside the folder; only what
    // exists as a file is deleted.
    for (const auto& name : write.madeFiles)
    {
        const auto made = manifest.resolve(name);
        if (made.existsAsFile())
            made.deleteFile();
    }
    const auto entry = manifest.resolve(write.entry);
    // For a single-file backup the entry is that file, already deleted above, so the check fails;
    // a folder entry is removed only when nothing is left in it.
    if (entry.isDirectory() && entry.getNumberOfChildFiles(juce::File::findFilesAndDirectories) == 0)
        entry.deleteFile();
}

// A listed backup plus what sorting needs: recorded marks a manifest write, and number is its
// manifest counter, 0 for earlier-layout files.
struct Listed
{
    BackupEntry entry;
    bool recorded = false;
    int number = 0;
};
} // namespace

BackupFolder::BackupFolder(const juce::File& backupFolder, Clock clockToUse)
    : folder(backupFolder), clock(std::move(clockToUse))
{
}

// lastKept is cleared first, so it holds only this call's files, even when the call fails part
// way.
juce::Result BackupFolder::keepBackup(const DeviceMemoryItems& items,
                                      const p40716_data::LibraryData& overwritten)
{
    {
        const juce::ScopedLock scope(lock);
        lastKept.clear();
    }
    // createDirectory also succeeds when the folder already exists.
    const auto created = folder.createDirectory();
    if (created.failed())
        return created;

    // The clock is read once: the same moment names the files and, as milliseconds, orders the
    // write in the manifest.
    const auto started = clock();
    juce::String what;
    juce::File entry;
    const auto written =
        writeBackup(items, overwritten, started.formatted("%Y-%m-%d %H-%M-%S "), what, entry);
    if (written.failed())
        return written;
    // Recording happens only after every file was written; a failed write returns before the
    // manifest is touched.
    return record(started, what, entry);
}

juce::Result BackupFolder::writeBackup(const DeviceMemoryItems& items,
                                       const p40716_data::LibraryData& overwritten, const juce::String& stamp,
                                       juce::String& what, juce::File& entry)
{
    // One file named with the stamp and what it holds.
    const auto single = [&](const juce::String& name, const char* fileExtension,
                            const std::function<int(const juce::File&)>& write)
    {
        what = name;
        entry = unusedName(folder, stamp + what, fileExtension);
        return writeOne(entry, write);
    };
    // Makes a writer for one program index; overwritten is captured by reference, so the writer
    // has to run during this call, as writeOne runs it.
    const auto programWriter = [&](int number)
    {
        return [&overwritten, number](const juce::File& file)
        { return p40716_file::ProgramFileWriter(overwritten.program(number)).write(file); };
    };
    // Library, scale and octave writes each keep one file; program writes continue below the
    // switch.
    switch (items.kind)
    {
    case DeviceMemoryItems::Kind::everything:
        return single("Write all", extension::library,
                      [&](const juce::File& file)
                      { return p40716_file::LibraryFileWriter(overwritten).write(file); });
    case DeviceMemoryItems::Kind::scale:
        // Only the first listed scale is backed up, so the list must not be empty; index 2 is
        // named "User scale 3".
        return single(
            "User scale " + juce::String(items.scales.front() + 1), extension::tuneScale,
            [&](const juce::File& file) {
                return p40716_file::TuneScaleFileWriter(overwritten.scale(items.scales.front())).write(file);
            });
    case DeviceMemoryItems::Kind::octave:
        // Only the first listed octave is backed up, so the list must not be empty.
        return single(
            "User octave " + juce::String(items.octaves.front() + 1), extension::tuneOct,
            [&](const juce::File& file) {
                return p40716_file::TuneOctFileWriter(overwritten.octave(items.octaves.front())).write(file);
            });
    case DeviceMemoryItems::Kind::programs:
        break;
    }

    // A single program keeps one file, like the kinds above.
    if (items.programs.size() == 1)
        return single(programWhat(items.programs.front()), extension::program,
                      programWriter(items.programs.front()));
    // Several programs: one folder holds them all.
    what = juce::String(static_cast<int>(items.programs.size())) + " programs";
    entry = unusedName(folder, stamp + what, {});
    const auto made = entry.createDirectory();
    if (made.failed())
        return made;
    // Inside the fresh folder each file is named by its program alone; the first failure is
    // returned and the remaining programs are not written.
    for (const auto number : items.programs)
        if (const auto result =
                writeOne(entry.getChildFile(programWhat(number) + extension::program), programWriter(number));
            result.failed())
            return result;
    return juce::Result::ok();
}

juce::Result BackupFolder::writeOne(const juce::File& target,
                                    const std::function<int(const juce::File&)>& write)
{
    // write returns a file error code; anything other than WriteErrorNoError fails with its
    // localized text and the target's path.
    const int code = write(target);
    if (code != file::WriteErrorNoError)
        return juce::Result::fail(localizedText(file::writeErrorKey(code)) + " " + target.getFullPathName());
    const juce::ScopedLock scope(lock);
    // Only files written successfully are added, under the lock, since getLastKept reads lastKept
    // under the same lock.
    lastKept.add(target);
    return juce::Result::ok();
}

juce::Result BackupFolder::record(const juce::Time& started, const juce::String& what,
                                  const juce::File& entry)
{
    // The lock is held from read to write, so two processes cannot both read the same manifest and
    // then overwrite each other's write.
    juce::InterProcessLock processLock(processLockName(folder));
    const juce::InterProcessLock::ScopedLockType held(processLock);
    const BackupManifest manifest(folder);
    auto writes = manifest.read();

    BackupWrite write;
    write.startedMs = started.toMilliseconds();
    // The new number is one above the highest recorded, and 0 for an empty manifest: numbers 3 and
    // 7 give 8.
    for (const auto& earlier : writes)
        write.number = std::max(write.number, earlier.number + 1);
    write.what = what;
    // Only the file name is stored, because the entry lies directly in the folder.
    write.entry = entry.getFileName();
    // madeFiles come from lastKept, so this must follow the writes of the same keepBackup call.
    for (const auto& made : getLastKept())
        write.madeFiles.add(manifestName(folder, made));
    writes.push_back(write);

    // stable_sort keeps the manifest's order for writes that isNewerThan finds equal; the result
    // is newest first.
    std::stable_sort(writes.begin(), writes.end(),
                     [](const BackupWrite& a, const BackupWrite& b) { return a.isNewerThan(b); });
    std::vector<BackupWrite> pruned;
    // Everything after the first maxKept is pruned: with 101 writes, only the oldest one goes.
    if (writes.size() > static_cast<size_t>(maxKept))
    {
        pruned.assign(writes.begin() + maxKept, writes.end());
        writes.resize(static_cast<size_t>(maxKept));
    }
    // The manifest first: a file it no longer names is never deleted by a later write either.
    if (!manifest.write(writes))
        return juce::Result::fail(localizedText(file::writeErrorKey(file::WriteErrorWriteData)) + " " +
                                  folder.getChildFile(BackupManifest::fileName).getFullPathName());
    // Deletion comes only after the manifest was saved; a failed save returns above and deletes
    // nothing.
    for (const auto& old : pruned)
        removeWrite(manifest, old);
    return juce::Result::ok();
}

// A copy taken under the lock, so a later keepBackup does not change what the caller holds.
juce::Array<juce::File> BackupFolder::getLastKept() const
{
    const juce::ScopedLock scope(lock);
    return lastKept;
}

// A name like "stamp Program 042.qrvlprog" strips to "Program 042" and gives 41; "Write all" and
// "3 programs" match no kind and give -1.
int BackupFolder::placeOf(const juce::File& backup)
{
    auto what = backup.getFileNameWithoutExtension();
    if (isBackupName(what))
        what = what.substring(stampLength);
    // Without the counter of a second backup in the same second.
    what = what.upToFirstOccurrenceOf(" (", false, false);
    // The text after the kind must be all digits and not empty: "Program " alone or "Program 12a"
    // gives -1.
    for (const auto* kind : {"Program ", "User scale ", "User octave "})
        if (what.startsWith(kind) && what.substring(juce::String(kind).length()).containsOnly("0123456789") &&
            what.length() > juce::String(kind).length())
            return what.getTrailingIntValue() - 1;
    return -1;
}

// Manifest writes come first, then the loose earlier-layout files; the merged list is sorted and
// cut to limit.
std::vector<BackupEntry> BackupFolder::list(const juce::File& backupFolder, int limit)
{
    std::vector<Listed> listed;
    std::set<juce::String> recordedNames;
    const BackupManifest manifest(backupFolder);
    for (const auto& write : manifest.read())
    {
        const auto entry = manifest.resolve(write.entry);
        // Every recorded name is remembered: a single-file backup of this layout is also named
        // like an earlier-layout file and must not be listed a second time below.
        recordedNames.insert(write.entry);
        // A write whose entry no longer exists is left out of the list but stays in the manifest.
        if (entry.exists())
            listed.push_back({{entry, juce::Time(write.startedMs), write.what}, true, write.number});
    }
    // Only files directly in the folder are looked at, not the program files inside a
    // several-program folder.
    for (const auto& found : juce::RangedDirectoryIterator(backupFolder, false, "*", juce::File::findFiles))
    {
        const auto& file = found.getFile();
        if (isEarlierLayoutBackup(file) && recordedNames.count(file.getFileName()) == 0)
        {
            const auto name = file.getFileNameWithoutExtension();
            // The time comes from the stamp, and what from the text after it.
            listed.push_back({{file, timeOfName(name), name.substring(stampLength)}, false, 0});
        }
    }
    std::sort(listed.begin(), listed.end(),
              [](const Listed& a, const Listed& b)
              {
                  // Newest first; at equal times manifest writes come before earlier-layout files,
                  // then higher numbers, then names in descending order, so the order does not
                  // depend on directory iteration.
                  if (a.entry.time != b.entry.time)
                      return a.entry.time > b.entry.time;
                  if (a.recorded != b.recorded)
                      return a.recorded;
                  return a.number != b.number ? a.number > b.number
                                              : a.entry.file.getFileName() > b.entry.file.getFileName();
              });

    std::vector<BackupEntry> entries;
    // Only the first limit entries are kept; a limit of 0 or less gives an empty list.
    for (const auto& item : listed)
        if (static_cast<int>(entries.size()) < limit)
            entries.push_back(item.entry);
    return entries;
}

// A target directly in a folder with a manifest counts, and so does one in a subfolder of it (a
// several-program backup); deeper nesting does not.
bool BackupFolder::isInsideABackupFolder(const juce::File& target)
{
    const auto parent = target.getParentDirectory();
    return parent.getChildFile(BackupManifest::fileName).existsAsFile() ||
           parent.getParentDirectory().getChildFile(BackupManifest::fileName).existsAsFile();
}
} // namespace p40716_application
