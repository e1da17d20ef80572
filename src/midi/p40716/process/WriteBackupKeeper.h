#pragma once

#include "data/p40716/DeviceMemoryItems.h"
#include "data/p40716/LibraryData.h"

namespace p40716_midi
{
// Keeps what a write is about to overwrite, received from the device just before. Called on
// the communication thread with records of its own; touches no model.
class WriteBackupKeeper
{
public:
    virtual ~WriteBackupKeeper() = default;

    // The places of `overwritten` that `items` names hold the device's memory. A failure
    // stops the write before anything is sent.
    virtual juce::Result keepBackup(const p40716_data::DeviceMemoryItems& items,
                                    const p40716_data::LibraryData& overwritten) = 0;
};
} // namespace p40716_midi
