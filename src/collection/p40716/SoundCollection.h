#pragma once

#include "collection/Database.h"

#include <functional>
#include <optional>

namespace p40716_collection
{
// The user's sound collection: one SQLite file that keeps every program image seen, where and
// when it was seen, and what the user decided about each sound. Opening it brings an earlier
// version up to date (a copy of the file is kept first) and sets a damaged file aside under a
// new name, starting a new one; nothing is ever deleted. One object is one connection, used by
// one thread at a time; several objects, threads and programs share the file.
class SoundCollection
{
public:
    static constexpr const char* fileName = "Collection.sqlite";

    // What opening did besides opening.
    struct OpenNotice
    {
        juce::File setAside;      // where a damaged file went (a new store was made)
        juce::File migrationCopy; // the copy kept before a migration
        int migratedFrom = 0;     // the version migrated from, 0 when none ran
    };

    SoundCollection() = default;

    collection::StoreResult open(const juce::File& file);
    const OpenNotice& getNotice() const { return notice; }
    collection::Database& getDatabase() { return database; }

    // The sound of a text ID (SoundIdentity::idOf); nothing when the store has no such sound.
    std::optional<juce::int64> findSound(const juce::String& soundId);

    // The user's decisions about a sound (a rating from 0 to 5); adding files never changes them.
    collection::StoreResult tag(const juce::String& soundId, const juce::StringArray& tags);
    collection::StoreResult untag(const juce::String& soundId, const juce::StringArray& tags);
    collection::StoreResult setFavourite(const juce::String& soundId, bool favourite);
    collection::StoreResult setHidden(const juce::String& soundId, bool hidden);
    collection::StoreResult setRating(const juce::String& soundId, int rating);
    // A tag renamed on every sound that has it (a sound that has both keeps one), or taken off
    // every sound.
    collection::StoreResult renameTag(const juce::String& tag, const juce::String& newName);
    collection::StoreResult deleteTag(const juce::String& tag);
    // A tag's colour (0xAARRGGBB), or none; kept through a rename, gone with the tag.
    collection::StoreResult setTagColour(const juce::String& tag, std::optional<juce::uint32> colour);
    collection::StoreResult setNote(const juce::String& soundId, const juce::String& note);

    // The name a damaged file is set aside under, beside it: "Collection (damaged 2026-05-01
    // 10-20-30).sqlite", numbered when that exists too.
    static juce::File setAsideName(const juce::File& file, const juce::String& why, juce::Time when);

private:
    collection::StoreResult openOnce(const juce::File& file);
    collection::StoreResult setAside(const juce::File& file);
    using Change = std::function<void(juce::int64 sound)>;
    collection::StoreResult change(const juce::String& soundId, const Change& apply);
    // Runs `sql` with the sound as ?1 and the value as ?2.
    template <typename Value>
    collection::StoreResult updateSound(const juce::String& soundId, const char* sql, const Value& value)
    {
        return change(soundId,
                      [this, sql, &value](juce::int64 sound)
                      {
                          collection::Statement update(database, sql);
                          update.bind(1, sound).bind(2, value).run();
                      });
    }

    collection::Database database;
    OpenNotice notice;
};
} // namespace p40716_collection
