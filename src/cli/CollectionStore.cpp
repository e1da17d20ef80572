/*
 * Finds, opens and reports on the sound collection store for the command line. collectionFileOf
 * picks the file, openCollection opens it and relays on standard error what opening did, and
 * failStore turns a failed store result into an error message naming the file.
 * addSnapshotToCollection chains these to record a received snapshot, and only warns when that
 * fails.
 */
#include "cli/CollectionStore.h"

#include "app/p40716/preferences/PreferencesData.h"
#include "cli/ExitStatus.h"
#include "cli/FileKind.h"
#include "collection/p40716/CollectionAdder.h"

namespace cli
{
namespace
{
// Fixed English texts for the store's codes; any code not listed falls back to a generic failure
// text.
juce::String storeErrorText(int code)
{
    switch (code)
    {
    case collection::StoreErrorOpen:
        return "cannot open the collection";
    case collection::StoreErrorNotWritable:
        return "the collection cannot be written; nothing was changed";
    case collection::StoreErrorFull:
        return "the disk is full; nothing of the failed part was changed";
    case collection::StoreErrorBusy:
        return "another program kept the collection locked; nothing was changed";
    case collection::StoreErrorDamaged:
        return "the collection is damaged";
    case collection::StoreErrorNewerVersion:
        return "a newer version of the program made the collection; it was left as it is";
    case collection::StoreErrorUnknownSound:
        return "the collection has no such sound";
    default:
        return "the collection failed; nothing was changed";
    }
}
} // namespace

// Without --db, every command uses the same file, named by SoundCollection::fileName, in the
// preferences' default folder.
juce::File collectionFileOf(const Arguments& arguments)
{
    if (arguments.has("--db"))
        return fileFromArgument(arguments.getValue("--db"));
    return p40716_preferences::PreferencesData::getDefaultFolder().getChildFile(
        p40716_collection::SoundCollection::fileName);
}

// The detail follows the path after ": " only when it is non-empty. The result is console.fail's
// ExitFailure.
int failStore(Console& console, const collection::StoreResult& result, const juce::File& file)
{
    return console.fail(result.code, storeErrorText(result.code),
                        file.getFullPathName() +
                            (result.detail.isNotEmpty() ? ": " + result.detail : juce::String()));
}

int openCollection(const Arguments& arguments, Console& console,
                   p40716_collection::SoundCollection& collection)
{
    const auto file = collectionFileOf(arguments);
    const auto result = collection.open(file);
    const auto& notice = collection.getNotice();
    // The set-aside notice is printed whether or not opening then succeeded, since the damaged
    // file has already been moved.
    if (notice.setAside != juce::File())
        console.printErrorLine("the collection " + file.getFullPathName() +
                               " was damaged: it was set aside as " + notice.setAside.getFullPathName() +
                               " and a new one made");
    // A migration is reported only when opening succeeded.
    if (notice.migratedFrom > 0 && !result.failed())
        console.printErrorLine("the collection was brought up from version " +
                               juce::String(notice.migratedFrom) + "; the file as it was is kept as " +
                               notice.migrationCopy.getFullPathName());
    return result.failed() ? failStore(console, result, file) : static_cast<int>(ExitSuccess);
}

void addSnapshotToCollection(const Arguments& arguments, Console& console,
                             const p40716_file::LoadedFile& received)
{
    // A collection of its own, opened just for this one add.
    p40716_collection::SoundCollection collection;
    if (openCollection(arguments, console, collection) != ExitSuccess)
    {
        console.printErrorLine("the receive was not added to the collection");
        return;
    }
    p40716_collection::AddCounts counts;
    // The snapshot is stamped with the current time.
    const auto result = p40716_collection::CollectionAdder(collection)
                            .addReceived(received, juce::Time::getCurrentTime(), counts);
    if (result.failed())
    {
        // The path is worked out again because this function keeps no file of its own.
        failStore(console, result, collectionFileOf(arguments));
        console.printErrorLine("the receive was not added to the collection");
    }
}
} // namespace cli
