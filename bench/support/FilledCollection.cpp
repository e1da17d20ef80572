/*
 * Builds the shared data of the collection benchmarks, once per process: a folder of library
 * files, and a store with that whole folder added. filledStoreFile uses libraryFolder, and it
 * empties its store file through freshStore first.
 */
#include "support/FilledCollection.h"

#include "collection/p40716/CollectionAdder.h"
#include "file/p40716/LibraryFileWriter.h"
#include "support/SoundLibraries.h"

namespace benchsupport
{
juce::File libraryFolder()
{
    static const auto folder = []
    {
        auto made =
            juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("qrvl_collection_bench");
        made.createDirectory();
        for (int i = 0; i < numLibraryFiles; ++i)
        {
            const auto file = made.getChildFile("bank " + juce::String(i).paddedLeft('0', 4) + ".qrvllib");
            // A file left by an earlier run is kept, so each library file is written only once
            // across runs.
            if (!file.existsAsFile())
                p40716_file::LibraryFileWriter(testsupport::soundLibrary(i)).write(file);
        }
        return made;
    }();
    return folder;
}

juce::File freshStore(const juce::String& name)
{
    const auto file = juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile(name);
    // The "-wal" and "-shm" siblings go too, so that "x.sqlite" also loses "x.sqlite-wal" and
    // "x.sqlite-shm".
    for (const auto* suffix : {"", "-wal", "-shm"})
        file.getSiblingFile(file.getFileName() + suffix).deleteFile();
    return file;
}

juce::File filledStoreFile()
{
    static const auto file = []
    {
        // Rebuilt on each run's first call, unlike the library files.
        const auto made = freshStore("qrvl_collection_bench_filled.sqlite");
        p40716_collection::SoundCollection store;
        store.open(made);
        p40716_collection::CollectionAdder(store).add({libraryFolder()});
        return made;
    }();
    return file;
}
} // namespace benchsupport
