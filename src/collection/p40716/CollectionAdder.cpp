/*
 * Adds files that hold programs to a sound collection. add lists the candidates and drops those
 * whose stored size and modification time still match. writeAll then reads the rest on up to
 * readingThreads threads through AdderQueue, while the calling thread writes the outcomes in file
 * order and commits every filesPerTransaction files. A read hashes the bytes first, so a file that
 * was only touched has just its stamp recorded. addReceived and addFromDocument each write one
 * loaded set of programs in a single transaction.
 */
#include "collection/p40716/CollectionAdder.h"

#include "file/FileErrorCodes.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace p40716_collection
{
using p40716_file::FileKind;

// known is the stamp stored for the same path, if the collection has one; stamp starts without a
// hash and gets it in writeAll.
struct CollectionAdder::Candidate
{
    juce::File file;
    FileStamp stamp; // size and time; the hash once read
    std::optional<FileStamp> known;
};

// When sameBytes is true or error is set, records stays empty.
struct CollectionAdder::ReadOutcome
{
    int error = file::ReadErrorNoError;
    bool sameBytes = false;
    juce::String hash;
    std::vector<OccurrenceRecord> records;
};

namespace
{
int defaultReadingThreads()
{
    // hardware_concurrency may return 0, which jlimit raises to 1; eight cores give 4.
    return juce::jlimit(1, 4, static_cast<int>(std::thread::hardware_concurrency()));
}

// The results of the reading threads, handed to the writer in the order of the files; the
// readers stay at most `window` files ahead, so memory stays small however many files there are.
template <typename Outcome>
class AdderQueue
{
public:
    // The number of outcomes that may wait unconsumed, which bounds the memory held by parsed
    // records.
    static constexpr size_t window = 32;

    explicit AdderQueue(size_t count) : outcomes(count), ready(count, false) {}

    // The next file to read; false when there is none or the writer stopped.
    bool take(size_t& index)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // With consumed at 10, a reader may take indices up to 41 and then waits. It also wakes
        // when stop is called or when every index has been handed out.
        changed.wait(lock, [this] { return stopped || next >= outcomes.size() || next < consumed + window; });
        if (stopped || next >= outcomes.size())
            return false;
        index = next++;
        return true;
    }

    void put(size_t index, Outcome&& outcome)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            outcomes[index] = std::move(outcome);
            ready[index] = true;
        }
        changed.notify_all();
    }

    Outcome get(size_t index)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The writer asks for indices in order, so setting consumed to index + 1 slides the
        // readers' window forward by one.
        changed.wait(lock, [this, index] { return bool(ready[index]); });
        auto outcome = std::move(outcomes[index]);
        // Leaving an empty outcome in the slot frees its records at once instead of at the end of
        // the run.
        outcomes[index] = {};
        consumed = index + 1;
        lock.unlock();
        changed.notify_all();
        return outcome;
    }

    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopped = true;
        }
        changed.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Outcome> outcomes;
    std::vector<bool> ready;
    size_t next = 0;
    size_t consumed = 0;
    bool stopped = false;
};
} // namespace

CollectionAdder::CollectionAdder(SoundCollection& collectionToUse, int threads, Clock clockToUse)
    : collection(collectionToUse), readingThreads(threads > 0 ? threads : defaultReadingThreads()),
      clock(std::move(clockToUse))
{
}

// Decided by the file's kind alone; no contents are read here.
bool CollectionAdder::holdsPrograms(const juce::File& file)
{
    switch (p40716_file::fileKindOf(file))
    {
    case FileKind::Library:
    case FileKind::Program:
    case FileKind::Preset:
    case FileKind::InstalledPreset:
    case FileKind::Legacy:
    case FileKind::Syx:
        return true;
    default:
        return false;
    }
}

std::vector<CollectionAdder::Candidate> CollectionAdder::listCandidates(const juce::Array<juce::File>& paths,
                                                                        AddReport& report)
{
    juce::Array<juce::File> files;
    for (const auto& path : paths)
    {
        if (path.isDirectory())
        {
            juce::Array<juce::File> found;
            for (const auto& entry : juce::RangedDirectoryIterator(path, true, "*", juce::File::findFiles))
                if (holdsPrograms(entry.getFile()))
                    found.add(entry.getFile());
            found.sort();
            files.addArray(found);
        }
        else if (!path.existsAsFile())
            report.skipped.push_back({path, file::ReadErrorOpenFile});
        else if (!holdsPrograms(path))
            report.skipped.push_back({path, file::ReadErrorInvalidType});
        else
            files.add(path);
    }

    SoundWriter writer(collection.getDatabase());
    std::vector<Candidate> candidates;
    for (const auto& file : files)
    {
        Candidate candidate{file, {file.getSize(), file.getLastModificationTime().toMilliseconds(), {}}, {}};
        // findFile goes through the database, so its failures are kept there and checked by add.
        candidate.known = writer.findFile(file.getFullPathName());
        // Both size and time must match to skip a file; bytes are compared only later, by hash, in
        // read.
        if (candidate.known && candidate.known->size == candidate.stamp.size &&
            candidate.known->modified == candidate.stamp.modified)
            ++report.unchanged;
        else
            candidates.push_back(std::move(candidate));
    }
    return candidates;
}

// The reader threads call read without the object, so it works only from its candidate and never
// touches the database.
CollectionAdder::ReadOutcome CollectionAdder::read(const Candidate& candidate)
{
    ReadOutcome outcome;
    juce::MemoryBlock bytes;
    if (!candidate.file.loadFileAsData(bytes))
    {
        outcome.error = file::ReadErrorOpenFile;
        return outcome;
    }
    // The hash comes before parsing, so an unchanged file is never parsed.
    outcome.hash = SoundIdentity::hashText(bytes.getData(), bytes.getSize());
    if (candidate.known && candidate.known->hash == outcome.hash)
    {
        outcome.sameBytes = true;
        return outcome;
    }
    p40716_file::LoadedFile contents;
    outcome.error = p40716_file::loadFile(candidate.file, contents);
    if (outcome.error == file::ReadErrorNoError)
        outcome.records = OccurrenceRecord::of(contents);
    return outcome;
}

AddReport CollectionAdder::add(const juce::Array<juce::File>& paths, const Progress& progress)
{
    AddReport report;
    auto& database = collection.getDatabase();
    // Clearing first means a failure after listing can only come from listCandidates.
    database.clearFailure();
    auto candidates = listCandidates(paths, report);
    if (database.hasFailed())
        report.failure = database.getFailure();
    else if (!candidates.empty())
        writeAll(candidates, report, progress);
    return report;
}

void CollectionAdder::writeAll(std::vector<Candidate>& candidates, AddReport& report,
                               const Progress& progress)
{
    auto& database = collection.getDatabase();
    AdderQueue<ReadOutcome> queue(candidates.size());
    std::vector<std::thread> readers;
    // No more threads are started than there are files.
    for (int i = 0; i < juce::jmin(readingThreads, static_cast<int>(candidates.size())); ++i)
        readers.emplace_back(
            [&queue, &candidates]
            {
                size_t index = 0;
                while (queue.take(index))
                    queue.put(index, read(candidates[index]));
            });

    SoundWriter writer(database);
    AddReport batch;
    int inBatch = 0;
    // Counts move into report only after a successful commit, so report covers only committed
    // files; a failed batch's counts are dropped.
    const auto commitBatch = [&]
    {
        report.failure = database.commit();
        if (!report.failure.failed())
        {
            report.files += batch.files;
            report.unchanged += batch.unchanged;
            report.counts.occurrences += batch.counts.occurrences;
            report.counts.newSounds += batch.counts.newSounds;
        }
        batch = {};
        inBatch = 0;
        return !report.failure.failed();
    };

    bool writing = database.begin();
    for (size_t index = 0; writing && index < candidates.size(); ++index)
    {
        // progress is called before each file with the number already done and the total.
        // Returning false breaks out, and the files written so far are then committed below.
        if (progress && !progress(static_cast<int>(index), static_cast<int>(candidates.size())))
        {
            report.stopped = true;
            break;
        }
        auto outcome = queue.get(index);
        auto& candidate = candidates[index];
        // The hash goes into the stamp recorded with the file, so a later run can compare bytes.
        candidate.stamp.hash = outcome.hash;
        const auto path = candidate.file.getFullPathName();
        if (outcome.error != file::ReadErrorNoError)
        {
            report.skipped.push_back({candidate.file, outcome.error});
            // A skipped file does not count towards inBatch, so only recorded files fill a
            // transaction.
            continue;
        }
        // The file's stamp is recorded even when its bytes are unchanged, so the next listing
        // matches on size and time and skips it.
        const auto source = writer.recordFile(path, candidate.stamp, clock());
        if (outcome.sameBytes)
            ++batch.unchanged;
        else
        {
            writer.write(source, juce::Time(candidate.stamp.modified), outcome.records, batch.counts);
            ++batch.files;
        }
        if (++inBatch >= filesPerTransaction || database.hasFailed())
            writing = commitBatch() && database.begin();
    }
    // writing is still true after a finished or stopped loop, and the remaining batch is
    // committed. It is false when begin or a commit failed, and the database failure is taken when
    // commit reported none.
    if (writing)
        commitBatch();
    else if (!report.failure.failed())
        report.failure = database.getFailure();
    // Stopping wakes readers waiting on the window, so every join returns even when the loop ended
    // early.
    queue.stop();
    for (auto& reader : readers)
        reader.join();
}

collection::StoreResult CollectionAdder::addReceived(const p40716_file::LoadedFile& received, juce::Time when,
                                                     AddCounts& counts)
{
    return addPlaces(received, SourceKind::Synth, SoundWriter::synthPath, when, counts);
}

collection::StoreResult CollectionAdder::addFromDocument(const p40716_file::LoadedFile& programs,
                                                         const juce::String& documentName, juce::Time when,
                                                         AddCounts& counts)
{
    return addPlaces(programs, SourceKind::Document, documentName, when, counts);
}

collection::StoreResult CollectionAdder::addPlaces(const p40716_file::LoadedFile& places, SourceKind kind,
                                                   const juce::String& path, juce::Time when,
                                                   AddCounts& counts)
{
    auto& database = collection.getDatabase();
    // A failed begin returns before anything is recorded.
    if (!database.begin())
        return database.getFailure();
    SoundWriter writer(database);
    AddCounts added;
    const auto source = writer.recordSource(kind, path, when);
    // A source ID of 0 means no source was recorded, and the occurrences are then not written.
    if (source != 0)
        writer.write(source, when, OccurrenceRecord::of(places), added);
    const auto result = database.commit();
    // counts grows only when the transaction committed.
    if (!result.failed())
    {
        counts.occurrences += added.occurrences;
        counts.newSounds += added.newSounds;
    }
    return result;
}
} // namespace p40716_collection
