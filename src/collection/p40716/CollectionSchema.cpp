/*
 * Creates and upgrades the store's tables in numbered steps. Entry i of migrations() takes a file
 * from version i to i + 1 by running one statement list through executeAll; the step to version 2
 * also fills the new search columns from the images already kept. versionOf tells an empty file
 * (0) from a store (the number in schema_version) and from a foreign or unreadable file (-1, with
 * the failure recorded on the database). migrate reads the version inside a transaction, runs the
 * one step that follows it, writes the new number and commits, repeating until the target is
 * reached.
 */
#include "collection/p40716/CollectionSchema.h"

#include "collection/p40716/SoundFacts.h"

#include <functional>
#include <vector>

namespace p40716_collection
{
namespace
{
using collection::Database;
using collection::Statement;

// Version 1. Sources of kind 0 are files (one row per path), kind 1 synth snapshots (one row
// per receive, path "quarvel"). An occurrence keeps the 16 bytes before its sound, so that
// its whole image can be made again.
const char* const schemaVersion1[] = {
    "CREATE TABLE schema_version(version INTEGER NOT NULL)",
    "INSERT INTO schema_version(version) VALUES(0)",
    "CREATE TABLE sounds(id INTEGER PRIMARY KEY, sound_key TEXT NOT NULL UNIQUE, name TEXT NOT NULL,"
    " first_seen INTEGER NOT NULL, last_seen INTEGER NOT NULL, favourite INTEGER NOT NULL DEFAULT 0,"
    " hidden INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE sound_images(sound_id INTEGER PRIMARY KEY REFERENCES sounds(id), sound BLOB NOT NULL)",
    "CREATE TABLE tags(id INTEGER PRIMARY KEY, sound_id INTEGER NOT NULL REFERENCES sounds(id),"
    " tag TEXT NOT NULL, UNIQUE(sound_id, tag))",
    "CREATE TABLE sources(id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, path TEXT NOT NULL,"
    " size INTEGER NOT NULL DEFAULT 0, modified INTEGER NOT NULL DEFAULT 0, hash TEXT NOT NULL DEFAULT '',"
    " seen INTEGER NOT NULL)",
    "CREATE UNIQUE INDEX sources_by_file ON sources(path) WHERE kind = 0",
    "CREATE TABLE occurrences(id INTEGER PRIMARY KEY, sound_id INTEGER NOT NULL REFERENCES sounds(id),"
    " source_id INTEGER NOT NULL REFERENCES sources(id), place INTEGER NOT NULL, head BLOB NOT NULL,"
    " name TEXT NOT NULL, programmer TEXT NOT NULL, comment TEXT NOT NULL, seen INTEGER NOT NULL,"
    " tuning BLOB, UNIQUE(source_id, place, sound_id, head, programmer, comment))",
    "CREATE INDEX occurrences_by_sound ON occurrences(sound_id)",
};

// Version 2: the new columns have defaults so that rows written under version 1 stay valid. Both
// full-text tables are external-content FTS5 tables over occurrences and tags with no triggers, so
// each 'rebuild' fills them from the rows already present, and later writes must index their own
// rows.
const char* const schemaVersion2[] = {
    "ALTER TABLE sounds ADD COLUMN rating INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE sounds ADD COLUMN note TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE sounds ADD COLUMN vco1_wave INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE sounds ADD COLUMN vco2_wave INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE sounds ADD COLUMN slider INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE sounds ADD COLUMN tuning INTEGER NOT NULL DEFAULT 0",
    "CREATE INDEX sounds_by_name ON sounds(name COLLATE NOCASE)",
    "CREATE INDEX sounds_by_last_seen ON sounds(last_seen)",
    "CREATE INDEX occurrences_by_source ON occurrences(source_id, place)",
    "CREATE VIRTUAL TABLE occurrence_text USING fts5(name, programmer, comment, content='occurrences',"
    " content_rowid='id', tokenize='unicode61 remove_diacritics 2', prefix='2 3')",
    "CREATE VIRTUAL TABLE tag_text USING fts5(tag, content='tags', content_rowid='id',"
    " tokenize='unicode61 remove_diacritics 2', prefix='2 3')",
    "INSERT INTO occurrence_text(occurrence_text) VALUES('rebuild')",
    "INSERT INTO tag_text(tag_text) VALUES('rebuild')",
};

// Version 3: the text indexes also keep one-letter prefixes, so that the first letter typed
// into a search is answered from the index instead of by merging every word it begins; a tag
// can have a colour (0xAARRGGBB).
const char* const schemaVersion3[] = {
    "CREATE TABLE tag_colours(tag TEXT PRIMARY KEY, colour INTEGER NOT NULL)",
    "DROP TABLE occurrence_text",
    "DROP TABLE tag_text",
    "CREATE VIRTUAL TABLE occurrence_text USING fts5(name, programmer, comment, content='occurrences',"
    " content_rowid='id', tokenize='unicode61 remove_diacritics 2', prefix='1 2 3')",
    "CREATE VIRTUAL TABLE tag_text USING fts5(tag, content='tags', content_rowid='id',"
    " tokenize='unicode61 remove_diacritics 2', prefix='1 2 3')",
    "INSERT INTO occurrence_text(occurrence_text) VALUES('rebuild')",
    "INSERT INTO tag_text(tag_text) VALUES('rebuild')",
};

// Runs the statements in order and stops at the first that fails, returning false and leaving the
// rest unrun.
template <size_t N>
bool executeAll(Database& database, const char* const (&statements)[N])
{
    for (const auto* sql : statements)
        if (!database.execute(sql))
            return false;
    return true;
}

// The facts that version 2 searches by, read from the images already kept.
bool fillSoundFacts(Database& database)
{
    Statement images(database, "SELECT sound_id, sound FROM sound_images");
    Statement update(database, "UPDATE sounds SET vco1_wave = ?2, vco2_wave = ?3, slider = ?4, tuning = ?5"
                               " WHERE id = ?1");
    // Each kept image sets the vco1_wave, vco2_wave, slider and tuning columns of its sound; a
    // sound without an image keeps the defaults of 0.
    while (images.step())
    {
        const auto facts = SoundFacts::of(images.getBlob(1), images.getBlobSize(1));
        update.bind(1, images.getInt(0))
            .bind(2, facts.vco1Wave)
            .bind(3, facts.vco2Wave)
            .bind(4, facts.slider)
            .bind(5, facts.tuning)
            .run();
    }
    // The single runs are not checked; a failure in any of them shows here through the database's
    // failure state.
    return !database.hasFailed();
}

// Entry i takes a file from version i to i + 1, so the list needs currentVersion entries in order;
// migrate indexes it by the version it has just read.
const std::vector<std::function<bool(Database&)>>& migrations()
{
    static const std::vector<std::function<bool(Database&)>> steps = {
        [](Database& database) { return executeAll(database, schemaVersion1); },
        [](Database& database) { return executeAll(database, schemaVersion2) && fillSoundFacts(database); },
        [](Database& database) { return executeAll(database, schemaVersion3); },
    };
    return steps;
}

bool hasTables(Database& database)
{
    // Counts every object in the schema, not only tables.
    Statement tables(database, "SELECT count(*) FROM sqlite_schema");
    const bool any = tables.step() && tables.getInt(0) > 0;
    tables.reset();
    return any;
}

bool hasVersionTable(Database& database)
{
    Statement table(database,
                    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'schema_version'");
    const bool found = table.step() && table.getInt(0) > 0;
    table.reset();
    return found;
}
} // namespace

int CollectionSchema::versionOf(Database& database)
{
    // Without a version table: a failed query gives -1, an empty file is version 0 and is built
    // from scratch, and any other schema is reported as damaged, which lets open set the file
    // aside.
    if (!hasVersionTable(database))
    {
        if (database.hasFailed())
            return -1;
        if (hasTables(database))
        {
            database.fail(collection::StoreErrorDamaged, "the file holds tables, but no sound collection");
            return -1;
        }
        return 0;
    }
    Statement version(database, "SELECT version FROM schema_version");
    // A version table without a row counts as damaged too.
    if (!version.step())
    {
        database.fail(collection::StoreErrorDamaged, "the file has no schema version");
        return -1;
    }
    const auto found = static_cast<int>(version.getInt(0));
    version.reset();
    return found;
}

collection::StoreResult CollectionSchema::migrate(Database& database, int targetVersion)
{
    // The target is capped at currentVersion, so a request for 5 stops at 3; a file already at or
    // past the target is left unchanged and never downgraded.
    const int target = juce::jmin(targetVersion, currentVersion);
    for (;;)
    {
        if (!database.begin())
            return database.getFailure();
        // The version is read inside the transaction, so a step that another connection committed
        // meanwhile is not run twice.
        const int version = versionOf(database);
        if (version < 0 || version >= target)
            return database.commit();
        // Version 1's statements insert a version of 0, so the update below is what moves a new
        // file to 1. A file at 1 with target 3 takes two rounds, each committed on its own.
        migrations()[static_cast<size_t>(version)](database);
        Statement record(database, "UPDATE schema_version SET version = ?1");
        record.bind(1, static_cast<juce::int64>(version + 1)).run();
        const auto result = database.commit();
        if (result.failed())
            return result;
    }
}
} // namespace p40716_collection
