#pragma once

#include "midi/p40716/process/WriteBackupKeeper.h"

#include <functional>
#include <vector>

namespace p40716_application
{
// One backup file: when it was made and what it holds ("Write all", "Program 12", ...).
struct BackupEntry
{
    juce::File file;
    juce::Time time;
    juce::String what;
};

// The folder where what a write overwrites is kept, one file per write of the kind that holds
// it: a library file for everything, a program file per program, a scale or octave file. Names
// start with the local date and time ("2026-12-13 18-40-12 Program 012.qrvlprog"), so they sort
// by age and a person finds them; only the newest `maxKept` of those files stay.
class BackupFolder : public p40716_midi::WriteBackupKeeper
{
public:
    static constexpr int maxKept = 100;
    // The application's backups live in this folder beside the settings file.
    static constexpr const char* folderName = "Backups";
    using Clock = std::function<juce::Time()>;

    explicit BackupFolder(const juce::File& folder, Clock clock = &juce::Time::getCurrentTime);

    // Writes the files (the folder is made when missing), then removes the oldest beyond
    // maxKept. Called on the communication thread.
    juce::Result keepBackup(const p40716_data::DeviceMemoryItems& items,
                            const p40716_data::LibraryData& overwritten) override;

    // The files the last keepBackup wrote.
    juce::Array<juce::File> getLastKept() const;
    const juce::File& getFolder() const { return folder; }

    // The place a program, scale or octave backup was received from, from its name ("… Program
    // 042.qrvlprog" is program index 41, "… User scale 3 (2).qrvltuns" scale index 2); -1 for
    // a library backup or a file not named like a backup.
    static int placeOf(const juce::File& backup);

    // The backups in the folder, newest first, at most `limit`.
    static std::vector<BackupEntry> list(const juce::File& folder, int limit = maxKept);

private:
    juce::Result writeOne(const juce::String& what, const char* extension,
                          const std::function<int(const juce::File&)>& write);
    void removeOldest() const;

    const juce::File folder;
    const Clock clock;
    juce::String stamp;
    mutable juce::CriticalSection lock;
    juce::Array<juce::File> lastKept;
};
} // namespace p40716_application
