#pragma once

#include "cli/Arguments.h"
#include "cli/Console.h"
#include "collection/p40716/SoundCollection.h"

namespace cli
{
// The store that --db names, or the program's own beside the settings.
juce::File collectionFileOf(const Arguments& arguments);

// Opens the store, telling on standard error what opening did (a damaged file set aside, a
// migration and the copy kept before it). Gives ExitSuccess, or reports the failure.
int openCollection(const Arguments& arguments, Console& console,
                   p40716_collection::SoundCollection& collection);

// Reports a failure of the store with its code, text and the database's words; gives ExitFailure.
int failStore(Console& console, const collection::StoreResult& result, const juce::File& file);

// What `device receive` and `device write --backup` add: a snapshot of the synth. A failure is
// only warned about, since the exchange itself succeeded.
void addSnapshotToCollection(const Arguments& arguments, Console& console,
                             const p40716_file::LoadedFile& received);
} // namespace cli
