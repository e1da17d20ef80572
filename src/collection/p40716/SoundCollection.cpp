/*
 * Opens the collection file and carries out the user's edits to it. open calls openOnce, and only
 * a damaged result sets the file and its -wal and -shm companions aside under a new name and opens
 * once more, which then builds a new store. openOnce checks the version, copies a store of an
 * earlier version aside and migrates. Each per-sound edit goes through change, which finds the
 * sound by its text ID and applies the edit inside one transaction; tag edits also keep the
 * tag_text full-text index in step with the tags table by hand.
 */
#include "collection/p40716/SoundCollection.h"

#include "collection/p40716/CollectionSchema.h"

namespace p40716_collection
{
using collection::Statement;
using collection::StoreResult;

StoreResult SoundCollection::open(const juce::File& file)
{
    // The notice describes only this open.
    notice = {};
    auto result = openOnce(file);
    // Any other result, success included, is final; only a damaged file gets the one retry after
    // being moved aside.
    if (result.code != collection::StoreErrorDamaged)
        return result;
    // The connection is closed before its file is moved.
    database.close();
    const auto setAsideResult = setAside(file);
    if (setAsideResult.failed())
        return setAsideResult;
    return openOnce(file);
}

StoreResult SoundCollection::openOnce(const juce::File& file)
{
    auto result = database.open(file);
    if (result.failed())
        return result;
    // A failure left over from earlier use would otherwise make versionOf report -1.
    database.clearFailure();
    const int version = CollectionSchema::versionOf(database);
    if (version < 0)
        return database.getFailure();
    if (version > CollectionSchema::currentVersion)
        return StoreResult::fail(collection::StoreErrorNewerVersion,
                                 "the file is of version " + juce::String(version) +
                                     "; this program knows up to " +
                                     juce::String(CollectionSchema::currentVersion));
    // Only a store of an earlier version is copied first; a new file (version 0) has nothing to
    // keep.
    if (version > 0 && version < CollectionSchema::currentVersion)
    {
        notice.migrationCopy =
            setAsideName(file, "before version " + juce::String(CollectionSchema::currentVersion),
                         juce::Time::getCurrentTime())
                .withFileExtension(file.getFileExtension());
        result = database.copyTo(notice.migrationCopy);
        if (result.failed())
            return result;
        notice.migratedFrom = version;
    }
    return CollectionSchema::migrate(database);
}

juce::File SoundCollection::setAsideName(const juce::File& file, const juce::String& why, juce::Time when)
{
    // For Collection.sqlite with why "damaged", the name is "Collection (damaged <stamp>).sqlite";
    // while that exists, " 2", " 3" and so on go before the closing parenthesis until a free name
    // is found.
    const auto stem = file.getFileNameWithoutExtension() + " (" + why;
    const auto stamp = when.formatted("%Y-%m-%d %H-%M-%S");
    auto candidate = file.getSiblingFile(stem + " " + stamp + ")" + file.getFileExtension());
    for (int n = 2; candidate.exists(); ++n)
        candidate =
            file.getSiblingFile(stem + " " + stamp + " " + juce::String(n) + ")" + file.getFileExtension());
    return candidate;
}

StoreResult SoundCollection::setAside(const juce::File& file)
{
    notice.setAside = setAsideName(file, "damaged", juce::Time::getCurrentTime());
    // The log and shared-memory files belong to the damaged file and go with it.
    for (const auto* suffix : {"-wal", "-shm"})
    {
        const auto companion = file.getSiblingFile(file.getFileName() + suffix);
        if (companion.exists() &&
            !companion.moveFileTo(notice.setAside.getSiblingFile(notice.setAside.getFileName() + suffix)))
            return StoreResult::fail(collection::StoreErrorNotWritable,
                                     "cannot move " + companion.getFullPathName() + " aside");
    }
    // The companions move first; if one of them cannot be moved, the main file stays where it is.
    if (!file.moveFileTo(notice.setAside))
        return StoreResult::fail(collection::StoreErrorNotWritable,
                                 "cannot move the damaged " + file.getFullPathName() + " aside");
    return {};
}

std::optional<juce::int64> SoundCollection::findSound(const juce::String& soundId)
{
    Statement find(database, "SELECT id FROM sounds WHERE sound_key = ?1");
    // IDs are matched in lowercase, the form isId accepts, so an ID given in capitals still finds
    // its sound.
    find.bind(1, soundId.toLowerCase());
    if (!find.step())
        return std::nullopt;
    const auto id = find.getInt(0);
    find.reset();
    return id;
}

StoreResult SoundCollection::change(const juce::String& soundId, const Change& apply)
{
    if (!database.begin())
        return database.getFailure();
    const auto sound = findSound(soundId);
    if (!sound)
    {
        // An unknown ID records a failure before the transaction is ended by commit, whose result
        // is returned.
        database.fail(collection::StoreErrorUnknownSound, "no sound " + soundId);
        return database.commit();
    }
    apply(*sound);
    return database.commit();
}

StoreResult SoundCollection::tag(const juce::String& soundId, const juce::StringArray& tags)
{
    return change(soundId,
                  [this, &tags](juce::int64 sound)
                  {
                      Statement add(database, "INSERT OR IGNORE INTO tags(sound_id, tag) VALUES(?1, ?2)");
                      Statement index(database, "INSERT INTO tag_text(rowid, tag) VALUES(?1, ?2)");
                      for (const auto& tag : tags)
                          if (add.bind(1, sound).bind(2, tag).run() && database.changes() == 1)
                              index.bind(1, database.lastInsertId()).bind(2, tag).run();
                  });
}

StoreResult SoundCollection::untag(const juce::String& soundId, const juce::StringArray& tags)
{
    return change(soundId,
                  [this, &tags](juce::int64 sound)
                  {
                      Statement find(database, "SELECT id FROM tags WHERE sound_id = ?1 AND tag = ?2");
                      Statement unindex(
                          database, "INSERT INTO tag_text(tag_text, rowid, tag) VALUES('delete', ?1, ?2)");
                      Statement remove(database, "DELETE FROM tags WHERE id = ?1");
                      for (const auto& tag : tags)
                      {
                          // A tag the sound does not have is skipped.
                          if (!find.bind(1, sound).bind(2, tag).step())
                              continue;
                          const auto row = find.getInt(0);
                          find.reset();
                          // Removing an entry from the external-content index needs the row's ID
                          // and its tag text, so the row is read before it is deleted.
                          unindex.bind(1, row).bind(2, tag).run();
                          remove.bind(1, row).run();
                      }
                  });
}

StoreResult SoundCollection::renameTag(const juce::String& tag, const juce::String& newName)
{
    if (!database.begin())
        return database.getFailure();
    // OR IGNORE skips each row that would break UNIQUE(sound_id, tag): renaming "pad" to "warm" on
    // a sound that has both leaves its "warm", and the delete below then removes its "pad".
    Statement(database, "UPDATE OR IGNORE tags SET tag = ?2 WHERE tag = ?1")
        .bind(1, tag)
        .bind(2, newName)
        .run();
    // The sounds that had both names keep the new one, and the new name keeps its colour.
    Statement(database, "DELETE FROM tags WHERE tag = ?1").bind(1, tag).run();
    // Colours follow the same pattern: when newName has no colour yet, the old name's colour moves
    // to it.
    Statement(database, "UPDATE OR IGNORE tag_colours SET tag = ?2 WHERE tag = ?1")
        .bind(1, tag)
        .bind(2, newName)
        .run();
    Statement(database, "DELETE FROM tag_colours WHERE tag = ?1").bind(1, tag).run();
    // Rows changed in bulk here, so the whole tag index is rebuilt from tags instead of being
    // patched row by row.
    database.execute("INSERT INTO tag_text(tag_text) VALUES('rebuild')");
    return database.commit();
}

StoreResult SoundCollection::deleteTag(const juce::String& tag)
{
    if (!database.begin())
        return database.getFailure();
    Statement(database, "DELETE FROM tags WHERE tag = ?1").bind(1, tag).run();
    Statement(database, "DELETE FROM tag_colours WHERE tag = ?1").bind(1, tag).run();
    database.execute("INSERT INTO tag_text(tag_text) VALUES('rebuild')");
    return database.commit();
}

StoreResult SoundCollection::setTagColour(const juce::String& tag, std::optional<juce::uint32> colour)
{
    if (!database.begin())
        return database.getFailure();
    if (colour.has_value())
        Statement(database, "INSERT OR REPLACE INTO tag_colours(tag, colour) VALUES(?1, ?2)")
            .bind(1, tag)
            .bind(2, static_cast<juce::int64>(*colour))
            .run();
    else
        Statement(database, "DELETE FROM tag_colours WHERE tag = ?1").bind(1, tag).run();
    return database.commit();
}

StoreResult SoundCollection::setFavourite(const juce::String& soundId, bool favourite)
{
    return updateSound(soundId, "UPDATE sounds SET favourite = ?2 WHERE id = ?1", favourite ? 1 : 0);
}

StoreResult SoundCollection::setHidden(const juce::String& soundId, bool hidden)
{
    return updateSound(soundId, "UPDATE sounds SET hidden = ?2 WHERE id = ?1", hidden ? 1 : 0);
}

StoreResult SoundCollection::setRating(const juce::String& soundId, int rating)
{
    // Ratings outside the range are clamped: 7 is stored as 5 and -2 as 0.
    return updateSound(soundId, "UPDATE sounds SET rating = ?2 WHERE id = ?1", juce::jlimit(0, 5, rating));
}

StoreResult SoundCollection::setNote(const juce::String& soundId, const juce::String& note)
{
    return updateSound(soundId, "UPDATE sounds SET note = ?2 WHERE id = ?1", note);
}
} // namespace p40716_collection
