#pragma once

#include "collection/p40716/SoundCollection.h"
#include "collection/p40716/SoundIdentity.h"

#include <map>
#include <optional>
#include <vector>

namespace p40716_collection
{
// Where and when a sound was seen, under which name and texts.
struct Occurrence
{
    juce::String path; // the file's absolute path, or SoundWriter::synthPath
    int place = 0;     // 1 to 100 (1 for a program file)
    juce::String name;
    juce::String programmer;
    juce::String comment;
    juce::Time seen;
};

// A sound as the questions answer it.
struct SoundView
{
    juce::String id;
    juce::StringArray names; // every name it was seen under, first seen first
    juce::StringArray tags;
    bool favourite = false;
    bool hidden = false;
    int rating = 0;
    juce::String note;
    std::vector<Occurrence> occurrences; // oldest first
};

struct SimilarSound
{
    SoundView sound;
    int differingBytes = 0;
};

// Two sounds 1 to SoundIdentity::nearDuplicateBytes bytes apart.
struct NearDuplicate
{
    SoundView first;
    SoundView second;
    int differingBytes = 0;
};

// What one snapshot of the synth held at a place.
struct PlaceVersion
{
    juce::Time seen;
    juce::String soundId;
    juce::String name;
    bool changed = false;             // differs (sound or name) from the snapshot before
    p40716_data::ProgramData program; // as the synth held it then, with the texts seen with it
};

struct SearchQuery
{
    enum class Order
    {
        Name,
        LastSeen, // most recent first
    };

    juce::String text; // words that names, programmers, comments or tags begin with
    juce::String tag;
    bool favouritesOnly = false;
    bool withHidden = false;
    juce::String source;     // a file, or a folder the file lies in, or SoundWriter::synthPath
    std::optional<int> wave; // either oscillator's
    std::optional<int> slider;
    std::optional<int> tuning;
    // How a text is searched: both ways give the same sounds; the search picks the quicker
    // one for the text unless it is set here.
    enum class Plan
    {
        gatherMatches,
        testEachSound,
    };

    Order order = Order::Name;
    int limit = 100;
    std::optional<Plan> plan;
};

// The questions the collection answers, as plain values. A failure of the store is kept in
// the collection's database (Database::getFailure) and the answer is then empty or short.
class CollectionQuestions
{
public:
    explicit CollectionQuestions(SoundCollection& collection);

    std::vector<SoundView> search(const SearchQuery& query);
    // Sounds seen in more than one place (a file's or the synth's), largest groups first.
    std::vector<SoundView> duplicates();
    // Up to `count` pairs of near duplicates, the nearest first. Sounds so near agree in at least
    // one of five runs of their bytes, so only sounds that share a run are compared.
    std::vector<NearDuplicate> nearDuplicates(int count);
    // The `count` sounds nearest to `sound`, nearest first; the sound itself is left out. Every
    // question reads the store's sounds in place: nothing is kept in memory between questions.
    std::vector<SimilarSound> similar(const SoundIdentity::Sound& sound, int count);
    // Every tag the user gave, in alphabetical order.
    juce::StringArray allTags();
    // The folders that hold the files sounds were seen in, alphabetically.
    juce::StringArray sourceFolders();
    // The tags that have a colour, with it (0xAARRGGBB).
    std::map<juce::String, juce::uint32> tagColours();
    // What each snapshot of the synth held at `place` (1 to 100), oldest first.
    std::vector<PlaceVersion> history(int place);
    // The sound as a program: its image under the name, and with the texts, it was last seen with.
    std::optional<p40716_data::ProgramData> programOf(const juce::String& soundId);

    SoundView viewOf(juce::int64 sound);

    // An FTS5 query that finds rows with words starting as the text's words do; every word is
    // quoted, so no word of the user's is read as query syntax.
    static juce::String prefixQuery(const juce::String& text);

    // The quicker way to a page of `limit` sounds for a text made by prefixQuery: testing each
    // sound when its words start most texts, gathering the matches otherwise.
    SearchQuery::Plan planFor(const juce::String& match, int limit);

private:
    std::vector<SoundView> viewsOf(collection::Statement& rows);

    collection::Database& database;
};
} // namespace p40716_collection
