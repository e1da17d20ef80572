#pragma once

#include "data/p40716/DeviceMemoryItems.h"
#include "data/p40716/LibraryComparison.h"

#include <juce_core/juce_core.h>

// The localized lines that say what an exchange with the device did and how long it took.
namespace p40716_application::exchange_report
{
// "100 programs, 6 user scales and 6 user octaves"; kinds counted zero are left out.
juce::String countedItems(int programs, int scales, int octaves);
juce::String countedItems(const p40716_data::DeviceMemoryItems& items);
// "2 programs and 1 user scale": the places that are not the same; empty when none.
juce::String differingItems(const p40716_data::LibraryComparison& comparison);
// "18.4 s"
juce::String duration(juce::uint32 milliseconds);

// "Received 100 programs, 6 user scales and 6 user octaves in 18.4 s"
juce::String received(const p40716_data::DeviceMemoryItems& items, juce::uint32 milliseconds);
// "Wrote 3 programs in 1.2 s; verified; backup in 2026-01-02 10-11-12 Write (3 files)":
// verified and the backup only when they were done; the backup by its file's or folder's name.
juce::String wrote(const p40716_data::DeviceMemoryItems& items, juce::uint32 milliseconds, bool verified,
                   const juce::Array<juce::File>& backupFiles);
// "Compared 100 programs, 6 user scales and 6 user octaves with the quarvel in 18.4 s:
// differing: 2 programs and 1 user scale" (or "all the same").
juce::String compared(const p40716_data::LibraryComparison& comparison, juce::uint32 milliseconds);
// "Write All failed after 2.0 s: Time-out. No answer …"; a backup kept before the failure is
// named too.
juce::String failed(const juce::String& title, juce::uint32 milliseconds, const juce::String& message,
                    const juce::String& detail, const juce::Array<juce::File>& backupFiles = {});
// The line with "; 2 retries" added when steps were asked or sent again.
juce::String withRetries(const juce::String& line, int retries);
// "Write Library Data in 20.0 s: written; verify failed: the quarvel could not be read back.
// Reading back: Timeout. …": the write succeeded, the read-back after it did not.
juce::String writtenButNotVerified(const juce::String& title, juce::uint32 milliseconds,
                                   const juce::String& message, const juce::String& detail,
                                   const juce::Array<juce::File>& backupFiles = {});
// The backup's whole path, for the line's tooltip: the file, or the folder of several files;
// empty without a backup.
juce::String backupPath(const juce::Array<juce::File>& backupFiles);
// "Transmit Current Tuning done in 0.2 s": an exchange with nothing to count.
juce::String done(const juce::String& title, juce::uint32 milliseconds);
} // namespace p40716_application::exchange_report
