#pragma once

#include "app/p40716/collection/CollectionFeed.h"
#include "midi/p40716/process/WriteBackupKeeper.h"

namespace p40716_application
{
// Keeps a write's backup through another keeper and hands what the write is about to overwrite
// to the sound collection as a snapshot of the synth: it was received from the synth just now,
// whether or not its file could be kept.
class SnapshotKeepingBackup : public p40716_midi::WriteBackupKeeper
{
public:
    SnapshotKeepingBackup(p40716_midi::WriteBackupKeeper& backupToUse, CollectionFeed& feedToUse)
        : backup(backupToUse), feed(feedToUse)
    {
    }

    juce::Result keepBackup(const p40716_data::DeviceMemoryItems& items,
                            const p40716_data::LibraryData& overwritten) override
    {
        feed.addSnapshot(p40716_file::contentsOf(items, overwritten));
        return backup.keepBackup(items, overwritten);
    }

private:
    p40716_midi::WriteBackupKeeper& backup;
    CollectionFeed& feed;
};
} // namespace p40716_application
