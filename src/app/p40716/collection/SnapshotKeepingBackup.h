#pragma once

#include "app/p40716/collection/CollectionFeed.h"
#include "midi/p40716/process/WriteBackupKeeper.h"

#include <functional>

namespace p40716_application
{
// Keeps a write's backup through another keeper and hands what the write is about to overwrite
// on as a snapshot of the synth for the sound collection: it was received from the synth just
// now, whether or not its file could be kept. Called on the communication thread.
class SnapshotKeepingBackup : public p40716_midi::WriteBackupKeeper
{
public:
    using Snapshot = std::function<void(p40716_file::LoadedFile places)>;

    SnapshotKeepingBackup(p40716_midi::WriteBackupKeeper& backupToUse, Snapshot snapshotToUse)
        : backup(backupToUse), snapshot(std::move(snapshotToUse))
    {
    }

    // The snapshot goes to the program's collection feed.
    SnapshotKeepingBackup(p40716_midi::WriteBackupKeeper& backupToUse, CollectionFeed& feed)
        : SnapshotKeepingBackup(backupToUse, [&feed](p40716_file::LoadedFile places)
                                { feed.addSnapshot(std::move(places)); })
    {
    }

    juce::Result keepBackup(const p40716_data::DeviceMemoryItems& items,
                            const p40716_data::LibraryData& overwritten) override
    {
        snapshot(p40716_file::contentsOf(items, overwritten));
        return backup.keepBackup(items, overwritten);
    }

private:
    p40716_midi::WriteBackupKeeper& backup;
    const Snapshot snapshot;
};
} // namespace p40716_application
