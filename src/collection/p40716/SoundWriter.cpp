/*
 * Writes loaded programs into the store through statements prepared once in the constructor and
 * rebound on each call. A caller asks findFile for the stamp kept for a path, gets a source ID
 * from recordFile or recordSource, and then passes the OccurrenceRecords to write, which finds or
 * creates each sound and adds one occurrence per program. These methods return 0 as the source or
 * sound ID on failure; write stops at the first failure, and counts show how far it got.
 */
#include "collection/p40716/SoundWriter.h"

namespace p40716_collection
{
SoundWriter::SoundWriter(collection::Database& databaseToUse)
    : database(databaseToUse),
      findFileStatement(database, "SELECT size, modified, hash FROM sources WHERE kind = 0 AND path = ?1"),
      findSourceStatement(database, "SELECT id FROM sources WHERE kind = 0 AND path = ?1"),
      insertSourceStatement(
          database,
          "INSERT INTO sources(kind, path, size, modified, hash, seen) VALUES(?1, ?2, ?3, ?4, ?5, ?6)"),
      updateSourceStatement(
          database, "UPDATE sources SET size = ?2, modified = ?3, hash = ?4, seen = ?5 WHERE id = ?1"),
      findSoundStatement(database, "SELECT id, last_seen FROM sounds WHERE sound_key = ?1"),
      insertSoundStatement(database,
                           "INSERT INTO sounds(sound_key, name, first_seen, last_seen, vco1_wave, vco2_wave,"
                           " slider, tuning) VALUES(?1, ?2, ?3, ?3, ?4, ?5, ?6, ?7)"),
      insertImageStatement(database, "INSERT INTO sound_images(sound_id, sound) VALUES(?1, ?2)"),
      touchSoundStatement(database, "UPDATE sounds SET name = ?2, last_seen = ?3 WHERE id = ?1"),
      insertOccurrenceStatement(
          database, "INSERT OR IGNORE INTO occurrences(sound_id, source_id, place, head, name, programmer,"
                    " comment, seen, tuning) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
      indexOccurrenceStatement(
          database, "INSERT INTO occurrence_text(rowid, name, programmer, comment) VALUES(?1, ?2, ?3, ?4)")
{
}

std::optional<FileStamp> SoundWriter::findFile(const juce::String& path)
{
    // A path not yet recorded as a file gives nothing.
    if (!findFileStatement.bind(1, path).step())
        return std::nullopt;
    FileStamp stamp{findFileStatement.getInt(0), findFileStatement.getInt(1), findFileStatement.getText(2)};
    findFileStatement.reset();
    return stamp;
}

juce::int64 SoundWriter::recordFile(const juce::String& path, const FileStamp& stamp, juce::Time seen)
{
    // A file seen before keeps its source row, and so its ID, with the new stamp and time;
    // otherwise a row of kind 0 is inserted.
    if (findSourceStatement.bind(1, path).step())
    {
        const auto source = findSourceStatement.getInt(0);
        findSourceStatement.reset();
        updateSourceStatement.bind(1, source)
            .bind(2, stamp.size)
            .bind(3, stamp.modified)
            .bind(4, stamp.hash)
            .bind(5, seen.toMilliseconds())
            .run();
        // Failure gives 0, which no automatically assigned row ID takes.
        return database.hasFailed() ? 0 : source;
    }
    insertSourceStatement.bind(1, static_cast<int>(SourceKind::File))
        .bind(2, path)
        .bind(3, stamp.size)
        .bind(4, stamp.modified)
        .bind(5, stamp.hash)
        .bind(6, seen.toMilliseconds());
    return insertSourceStatement.run() ? database.lastInsertId() : 0;
}

juce::int64 SoundWriter::recordSource(SourceKind kind, const juce::String& path, juce::Time seen)
{
    // A snapshot gets a new row each time, with no size, time or hash.
    insertSourceStatement.bind(1, static_cast<int>(kind))
        .bind(2, path)
        .bind(3, 0)
        .bind(4, 0)
        .bind(5, juce::String())
        .bind(6, seen.toMilliseconds());
    return insertSourceStatement.run() ? database.lastInsertId() : 0;
}

juce::int64 SoundWriter::soundFor(const OccurrenceRecord& record, juce::int64 seen, AddCounts& counts)
{
    if (findSoundStatement.bind(1, record.soundId).step())
    {
        const auto sound = findSoundStatement.getInt(0);
        const auto lastSeen = findSoundStatement.getInt(1);
        findSoundStatement.reset();
        // The sound's name is the one it was last seen under.
        if (seen >= lastSeen)
            touchSoundStatement.bind(1, sound).bind(2, record.name).bind(3, seen).run();
        return sound;
    }
    // A new sound starts with first_seen and last_seen both set to seen (?3 is used twice), and
    // its search facts are stored only here.
    insertSoundStatement.bind(1, record.soundId)
        .bind(2, record.name)
        .bind(3, seen)
        .bind(4, record.facts.vco1Wave)
        .bind(5, record.facts.vco2Wave)
        .bind(6, record.facts.slider)
        .bind(7, record.facts.tuning);
    if (!insertSoundStatement.run())
        return 0;
    const auto sound = database.lastInsertId();
    // The image row is written only for a new sound; a sound already known keeps its image.
    insertImageStatement.bind(1, sound).bindBlob(2, record.sound.data(), record.sound.size()).run();
    ++counts.newSounds;
    return sound;
}

void SoundWriter::write(juce::int64 source, juce::Time seen, const std::vector<OccurrenceRecord>& records,
                        AddCounts& counts)
{
    const auto seenMs = seen.toMilliseconds();
    for (const auto& record : records)
    {
        const auto sound = soundFor(record, seenMs, counts);
        // The first failure ends the loop; records before it stay written and counted.
        if (sound == 0)
            return;
        insertOccurrenceStatement.bind(1, sound)
            .bind(2, source)
            .bind(3, record.place)
            .bindBlob(4, record.head.data(), record.head.size())
            .bind(5, record.name)
            .bind(6, record.programmer)
            .bind(7, record.comment)
            .bind(8, seenMs);
        // A record without a user tuning stores NULL instead of an empty blob.
        if (record.tuning.isEmpty())
            insertOccurrenceStatement.bindNull(9);
        else
            insertOccurrenceStatement.bindBlob(9, record.tuning.getData(), record.tuning.getSize());
        if (!insertOccurrenceStatement.run())
            return;
        // An occurrence equal to a kept one in source, place, sound, head, programmer and comment
        // is ignored, so changes() is 0 and it is neither indexed nor counted; adding the same
        // file again adds nothing.
        if (database.changes() == 1)
        {
            indexOccurrenceStatement.bind(1, database.lastInsertId())
                .bind(2, record.name)
                .bind(3, record.programmer)
                .bind(4, record.comment)
                .run();
            ++counts.occurrences;
        }
    }
}
} // namespace p40716_collection
