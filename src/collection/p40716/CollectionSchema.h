#pragma once

#include "collection/Database.h"

namespace p40716_collection
{
// The store's tables and their numbered migrations. A new file runs every migration from
// version 0; a file of an earlier version runs those after its own, each in a transaction of
// its own. The version is the one row of the table schema_version.
//   1  sounds, their images, tags, sources (files and synth snapshots) and occurrences
//   2  the user's rating and note; the waves, slider assignment and microtuning of each sound
//      for searching; full-text indexes over names, programmers, comments and tags
class CollectionSchema
{
public:
    static constexpr int currentVersion = 3;

    // The file's version: 0 for a file without tables; -1 for a file whose tables are not a
    // store's (the database's failure is then kept).
    static int versionOf(collection::Database& database);

    // Brings the file to `targetVersion` (never past currentVersion). Another program that
    // migrated meanwhile is noticed: the version is read again inside each transaction.
    static collection::StoreResult migrate(collection::Database& database,
                                           int targetVersion = currentVersion);
};
} // namespace p40716_collection
