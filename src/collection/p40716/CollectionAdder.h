#pragma once

#include "collection/p40716/SoundCollection.h"
#include "collection/p40716/SoundWriter.h"

#include <functional>
#include <vector>

namespace p40716_collection
{
// What one add did.
struct AddReport
{
    struct Skipped
    {
        juce::File file;
        int readError; // a file::ReadError code
    };

    int files = 0;     // read and added
    int unchanged = 0; // the same as when last added: not added again
    std::vector<Skipped> skipped;
    AddCounts counts;
    // Set when the store failed; what was added before the failure stays added.
    collection::StoreResult failure;
    // Set when the progress callback asked to stop; every file added before stays added whole.
    bool stopped = false;
};

// Adds files and folders to the collection: lists the files (folders recursively), skips those
// whose size and time are those of the last add without reading them, reads the others on
// worker threads (a file whose bytes hash as before counts as unchanged too), and writes the
// results on the calling thread in large transactions. A file's occurrences and its stamp are
// written in one transaction, so a file is either added whole or not at all.
class CollectionAdder
{
public:
    static constexpr int filesPerTransaction = 100;
    using Clock = std::function<juce::Time()>;

    // readingThreads 0: one a processor core, at most 4.
    explicit CollectionAdder(SoundCollection& collection, int readingThreads = 0,
                             Clock clock = &juce::Time::getCurrentTime);

    // Told before each file that is read how many of how many are done; false stops the add.
    using Progress = std::function<bool(int done, int total)>;

    // Library, program, preset, installed preset, legacy and .syx files; a folder's other files
    // are passed over, a file named on its own that is none of these is skipped with an error.
    AddReport add(const juce::Array<juce::File>& paths, const Progress& progress = {});

    // A receive from the synth: a snapshot of the places it holds, seen at `when`.
    collection::StoreResult addReceived(const p40716_file::LoadedFile& received, juce::Time when,
                                        AddCounts& counts);
    // Programs put in from an open document (dragged from its list), seen at `when`.
    collection::StoreResult addFromDocument(const p40716_file::LoadedFile& programs,
                                            const juce::String& documentName, juce::Time when,
                                            AddCounts& counts);

    // Whether a folder's file is one that add reads.
    static bool holdsPrograms(const juce::File& file);

private:
    // The places as seen in a new source of that kind, in one transaction.
    collection::StoreResult addPlaces(const p40716_file::LoadedFile& places, SourceKind kind,
                                      const juce::String& path, juce::Time when, AddCounts& counts);
    struct Candidate;
    struct ReadOutcome;

    std::vector<Candidate> listCandidates(const juce::Array<juce::File>& paths, AddReport& report);
    static ReadOutcome read(const Candidate& candidate);
    void writeAll(std::vector<Candidate>& candidates, AddReport& report, const Progress& progress);

    SoundCollection& collection;
    const int readingThreads;
    const Clock clock;
};
} // namespace p40716_collection
