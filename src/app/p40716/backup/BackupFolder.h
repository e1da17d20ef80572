#pragma once

#include "midi/p40716/process/WriteBackupKeeper.h"

#include <functional>
#include <vector>

namespace p40716_application
{
// One write's backup: the file or folder, when the write began and what it overwrote ("Write
// all", "Program 12", "3 programs", ...).
struct BackupEntry
{
    juce::File file;
    juce::Time time;
    juce::String what;
};

// The folder where what a write overwrites is kept: one backup per write, named with the local
// date and time and what was written so that a person finds it ("2026-12-13 18-40-12 Write
// all.qrvllib", "… Program 012.qrvlprog", "… User scale 3.qrvltuns"; a write of several
// programs keeps a folder "… 3 programs" with one program file each). The folder's manifest
// (BackupManifest) records every write with the time it began; only the newest `maxKept`
// writes stay, and pruning deletes only the files the backups made. Files of the earlier layout
// (one file per program, no manifest) stay, listed, and are never deleted.
class BackupFolder : public p40716_midi::WriteBackupKeeper
{
public:
    static constexpr int maxKept = 100;
    // The application's backups live in this folder beside the settings file.
    static constexpr const char* folderName = "Backups";
    using Clock = std::function<juce::Time()>;

    explicit BackupFolder(const juce::File& folder, Clock clock = &juce::Time::getCurrentTime);

    // Writes the backup (the folder is made when missing), records it, then removes the writes
    // beyond maxKept. Called on the communication thread.
    juce::Result keepBackup(const p40716_data::DeviceMemoryItems& items,
                            const p40716_data::LibraryData& overwritten) override;

    // The files the last keepBackup wrote.
    juce::Array<juce::File> getLastKept() const;
    const juce::File& getFolder() const { return folder; }

    // The place a program, scale or octave backup was received from, from its name ("… Program
    // 042.qrvlprog" is program index 41, "… User scale 3 (2).qrvltuns" scale index 2, "Program
    // 007.qrvlprog" in the folder of a several-program write index 6); -1 for a library backup
    // or a file not named like a backup. The number is not checked against the device's places.
    static int placeOf(const juce::File& backup);

    // The writes' backups in the folder, and the files of the earlier layout, newest first, at
    // most `limit`.
    static std::vector<BackupEntry> list(const juce::File& folder, int limit = maxKept);

    // Whether saving to `target` would write into a backup folder: the folder holds a manifest,
    // or the file lies in a write's own folder there.
    static bool isInsideABackupFolder(const juce::File& target);

private:
    juce::Result writeBackup(const p40716_data::DeviceMemoryItems& items,
                             const p40716_data::LibraryData& overwritten, const juce::String& stamp,
                             juce::String& what, juce::File& entry);
    juce::Result writeOne(const juce::File& target, const std::function<int(const juce::File&)>& write);
    juce::Result record(const juce::Time& started, const juce::String& what, const juce::File& entry);

    const juce::File folder;
    const Clock clock;
    mutable juce::CriticalSection lock;
    juce::Array<juce::File> lastKept;
};
} // namespace p40716_application
