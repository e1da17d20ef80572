#pragma once

#include "collection/Database.h"
#include "collection/p40716/OccurrenceRecord.h"

#include <optional>

namespace p40716_collection
{
// How many occurrences and sounds an add brought that the store did not hold.
struct AddCounts
{
    int occurrences = 0;
    int newSounds = 0;
};

// A file as last added: what tells, without reading it, that it has not changed since.
struct FileStamp
{
    juce::int64 size = 0;
    juce::int64 modified = 0; // milliseconds since 1970
    juce::String hash;        // SoundIdentity::hashText of the bytes
};

// The kinds of source an occurrence is seen in.
enum class SourceKind : int
{
    File = 0,
    Synth = 1,    // a snapshot of the synth's places, received at one time
    Document = 2, // programs the user put in from an open document, by its file's path or name
};

// Writes sources and occurrences with statements prepared once. Every method but findFile
// runs inside a transaction the caller began.
class SoundWriter
{
public:
    // The path that occurrences in the synth show.
    static constexpr const char* synthPath = "quarvel";

    explicit SoundWriter(collection::Database& database);

    std::optional<FileStamp> findFile(const juce::String& path);
    // The file's source, made or brought up to date; 0 on a failure.
    juce::int64 recordFile(const juce::String& path, const FileStamp& stamp, juce::Time seen);
    // A new source of another kind than a file (a snapshot, programs put in from an open
    // document) seen at one time; 0 on a failure.
    juce::int64 recordSource(SourceKind kind, const juce::String& path, juce::Time seen);

    // Occurrences already there (same source, place, sound, name and texts) are left as they
    // are; so are the user's decisions about every sound.
    void write(juce::int64 source, juce::Time seen, const std::vector<OccurrenceRecord>& records,
               AddCounts& counts);

private:
    juce::int64 soundFor(const OccurrenceRecord& record, juce::int64 seen, AddCounts& counts);

    collection::Database& database;
    collection::Statement findFileStatement;
    collection::Statement findSourceStatement;
    collection::Statement insertSourceStatement;
    collection::Statement updateSourceStatement;
    collection::Statement findSoundStatement;
    collection::Statement insertSoundStatement;
    collection::Statement insertImageStatement;
    collection::Statement touchSoundStatement;
    collection::Statement insertOccurrenceStatement;
    collection::Statement indexOccurrenceStatement;
};
} // namespace p40716_collection
