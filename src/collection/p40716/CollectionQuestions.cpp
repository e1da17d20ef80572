/*
 * Answers questions about the collection from its SQLite store and returns plain values. A search
 * picks one of six constant statements, binds its filters, gathers the matching sound ids and then
 * reads each sound's view through ViewReader's prepared statements. `similar` and `nearDuplicates`
 * scan the stored sound images and compare their bytes; `nearDuplicates` first narrows the pairs
 * through hashed runs of bytes. `history` and `programOf` rebuild programs from the stored head
 * and sound bytes through `programFrom`. Each question prepares its own statements, and the class
 * holds only the database reference.
 */
#include "collection/p40716/CollectionQuestions.h"

#include "collection/p40716/SoundWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>

namespace p40716_collection
{
using collection::Statement;

namespace
{
// A program of the store: the sound's bytes under the head (name and the bytes before it) and
// the texts of one occurrence. A sound of the wrong size leaves the initial program's sound.
p40716_data::ProgramData programFrom(const void* soundBytes, size_t soundSize, const void* head,
                                     size_t headSize, const juce::String& programmer,
                                     const juce::String& comment)
{
    p40716_data::ProgramData program;
    // Only a blob of exactly the sound's size is copied, because memcpy reads `sound.size()` bytes
    // from it.
    if (soundSize == static_cast<size_t>(SoundIdentity::soundSize))
    {
        SoundIdentity::Sound sound;
        std::memcpy(sound.data(), soundBytes, sound.size());
        program.setImage(SoundIdentity::imageOf(sound, head, headSize));
    }
    p40716_data::ProgramInformation information;
    information.setProgrammer(programmer);
    information.setComment(comment);
    program.setInformation(information);
    return program;
}

// The search's statement in six forms (no text, text gathered first, text tested sound by
// sound; by name or by time), each made of these constant pieces only.
const char* const searchSelect = "SELECT s.id FROM sounds s WHERE 1";
// The sounds whose texts match, gathered first and then sorted: quick when few sounds match.
const char* const searchTextGathered =
    " AND s.id IN (SELECT o.sound_id FROM occurrence_text JOIN occurrences o ON o.id = occurrence_text.rowid"
    " WHERE occurrence_text MATCH ?1 UNION SELECT t.sound_id FROM tag_text JOIN tags t ON t.id = "
    "tag_text.rowid WHERE tag_text MATCH ?1)";
// Each sound tested in the page's order, stopping when the page is full: quick when most
// sounds match (a first letter), slow when few do.
const char* const searchTextTested =
    " AND (EXISTS (SELECT 1 FROM occurrences o WHERE o.sound_id = s.id AND EXISTS (SELECT 1 FROM"
    " occurrence_text WHERE occurrence_text MATCH ?1 AND occurrence_text.rowid = o.id))"
    " OR s.id IN (SELECT t.sound_id FROM tag_text JOIN tags t ON t.id = tag_text.rowid"
    " WHERE tag_text MATCH ?1))";
// Each filter turns itself off when its parameter is NULL (or 0, or 1 for ?4). ?8 matches a source
// path exactly, and ?10 matches every path that begins with a folder.
const char* const searchFilters =
    " AND (?2 IS NULL OR EXISTS (SELECT 1 FROM tags t WHERE t.sound_id = s.id AND t.tag = ?2))"
    " AND (?3 = 0 OR s.favourite = 1) AND (?4 = 1 OR s.hidden = 0)"
    " AND (?5 IS NULL OR s.vco1_wave = ?5 OR s.vco2_wave = ?5) AND (?6 IS NULL OR s.slider = ?6)"
    " AND (?7 IS NULL OR s.tuning = ?7)"
    " AND (?8 IS NULL OR EXISTS (SELECT 1 FROM occurrences o JOIN sources src ON src.id = o.source_id"
    " WHERE o.sound_id = s.id AND (src.path = ?8 OR substr(src.path, 1, length(?10)) = ?10)))";
// `s.id` breaks ties so the order is total and a page is the same on each run; ?9 is the page
// size.
const char* const searchByName = " ORDER BY s.name COLLATE NOCASE, s.id LIMIT ?9";
const char* const searchByTime = " ORDER BY s.last_seen DESC, s.id LIMIT ?9";

// The six strings are built once, on the first call, and returned by reference, so the `c_str()`
// handed to `Statement` stays valid. For example, a text with `testEachSound` and
// `Order::LastSeen` gives `statements[2][1]`.
const std::string& searchStatement(std::optional<SearchQuery::Plan> textPlan, SearchQuery::Order order)
{
    static const auto make = [](const char* text, SearchQuery::Order by)
    {
        // The cheap filters come before the text's test.
        return std::string(searchSelect) + searchFilters + text +
               (by == SearchQuery::Order::Name ? searchByName : searchByTime);
    };
    using Order = SearchQuery::Order;
    static const std::string statements[3][2] = {
        {make("", Order::Name), make("", Order::LastSeen)},
        {make(searchTextGathered, Order::Name), make(searchTextGathered, Order::LastSeen)},
        {make(searchTextTested, Order::Name), make(searchTextTested, Order::LastSeen)},
    };
    // Form 0 has no text, form 1 gathers the matches and form 2 tests each sound.
    const size_t form = !textPlan ? 0 : *textPlan == SearchQuery::Plan::gatherMatches ? 1 : 2;
    return statements[form][order == Order::Name ? 0 : 1];
}

// Reads the sounds' views with statements prepared once for all of them.
class ViewReader
{
public:
    // The four statements are prepared once; `read` binds each to one sound, so a reader serves
    // many sounds in turn.
    explicit ViewReader(collection::Database& database)
        : facts(database, "SELECT sound_key, favourite, hidden, rating, note FROM sounds WHERE id = ?1"),
          names(database,
                "SELECT name FROM occurrences WHERE sound_id = ?1 GROUP BY name ORDER BY MIN(seen), MIN(id)"),
          tags(database, "SELECT tag FROM tags WHERE sound_id = ?1 ORDER BY tag"),
          occurrences(database,
                      "SELECT src.path, o.place, o.name, o.programmer, o.comment, o.seen FROM occurrences o"
                      " JOIN sources src ON src.id = o.source_id WHERE o.sound_id = ?1 ORDER BY o.seen, o.id")
    {
    }

    SoundView read(juce::int64 sound)
    {
        // An id with no `sounds` row leaves `id` empty and the flags at their defaults, and the
        // lists below come back empty.
        SoundView view;
        if (facts.bind(1, sound).step())
        {
            view.id = facts.getText(0);
            view.favourite = facts.getInt(1) != 0;
            view.hidden = facts.getInt(2) != 0;
            view.rating = static_cast<int>(facts.getInt(3));
            view.note = facts.getText(4);
            facts.reset();
        }
        // Grouping by name lists each name once, ordered by the first time it was seen, with the
        // first occurrence's id breaking ties.
        names.bind(1, sound);
        while (names.step())
            view.names.add(names.getText(0));
        tags.bind(1, sound);
        while (tags.step())
            view.tags.add(tags.getText(0));
        occurrences.bind(1, sound);
        while (occurrences.step())
            view.occurrences.push_back({occurrences.getText(0), static_cast<int>(occurrences.getInt(1)),
                                        occurrences.getText(2), occurrences.getText(3),
                                        occurrences.getText(4), juce::Time(occurrences.getInt(5))});
        return view;
    }

private:
    Statement facts, names, tags, occurrences;
};

// An absent value binds NULL, which switches off the matching `?n IS NULL OR …` filter.
void bindOptional(Statement& statement, int index, const std::optional<int>& value)
{
    if (value)
        statement.bind(index, *value);
    else
        statement.bindNull(index);
}

// An empty text counts as absent, so an empty tag or source applies no filter.
void bindOptional(Statement& statement, int index, const juce::String& text)
{
    if (text.isNotEmpty())
        statement.bind(index, text);
    else
        statement.bindNull(index);
}
} // namespace

CollectionQuestions::CollectionQuestions(SoundCollection& collectionToUse)
    : database(collectionToUse.getDatabase())
{
}

// Splits on blanks, doubles each embedded quote, quotes the word and adds `*` to make it an FTS5
// prefix term. Terms joined by spaces must all match. For example, `my "big" pad` gives `"my"*
// """big"""* "pad"*`, and a blank text gives an empty string.
juce::String CollectionQuestions::prefixQuery(const juce::String& text)
{
    juce::StringArray words;
    words.addTokens(text, " \t\r\n", "");
    words.removeEmptyStrings();
    juce::StringArray terms;
    for (const auto& word : words)
        terms.add("\"" + word.replace("\"", "\"\"") + "\"*");
    return terms.joinIntoString(" ");
}

std::vector<SoundView> CollectionQuestions::search(const SearchQuery& query)
{
    const auto match = prefixQuery(query.text);
    std::optional<SearchQuery::Plan> textPlan;
    // A plan is chosen only when the text has words; a plan set in the query overrides `planFor`.
    if (match.isNotEmpty())
        textPlan = query.plan ? *query.plan : planFor(match, query.limit);
    Statement rows(database, searchStatement(textPlan, query.order).c_str());
    // ?1 appears only in the forms with text, so it is bound only when there is text.
    if (match.isNotEmpty())
        rows.bind(1, match);
    bindOptional(rows, 2, query.tag);
    rows.bind(3, query.favouritesOnly ? 1 : 0).bind(4, query.withHidden ? 1 : 0);
    bindOptional(rows, 5, query.wave);
    bindOptional(rows, 6, query.slider);
    bindOptional(rows, 7, query.tuning);
    bindOptional(rows, 8, query.source);
    // A negative limit becomes `LIMIT 0`, which returns no rows.
    rows.bind(9, juce::jmax(0, query.limit));
    // A folder holds the files whose paths begin with it and the platform's separator.
    const auto separator = juce::File::getSeparatorString();
    // The separator is added so that the folder /a/b does not match /a/bc/x.syx. ?8 still matches
    // the file /a/b exactly, and an empty source binds NULL to both.
    bindOptional(rows, 10,
                 query.source.isEmpty() || query.source.endsWith(separator) ? query.source
                                                                            : query.source + separator);
    return viewsOf(rows);
}

SearchQuery::Plan CollectionQuestions::planFor(const juce::String& match, int limit)
{
    // Testing a sound costs about as much as gathering fourteen matches, and a walk in the
    // page's order tests about limit * sounds / matches sounds: the walk is the cheaper way
    // once the matches reach the square root of 14 * limit * sounds. Counting stops there.
    Statement sounds(database, "SELECT COALESCE(MAX(id), 0) FROM sounds");
    // The largest id is read instead of counting rows; it equals the number of sounds only when
    // the ids have no gaps.
    const auto soundCount = sounds.step() ? sounds.getInt(0) : 0;
    sounds.reset();
    // With a limit of 100 and 10000 sounds, sqrt(14 × 100 × 10000) ≈ 3741.7, so `enough` is 3742.
    // `jmax` keeps a limit of 0 from giving 0.
    const auto enough = static_cast<juce::int64>(
        std::ceil(std::sqrt(14.0 * juce::jmax(1, limit) * static_cast<double>(soundCount))));
    // Only `occurrence_text` is counted; tag matches do not enter the estimate.
    Statement matches(database, "SELECT count(*) FROM (SELECT 1 FROM occurrence_text WHERE occurrence_text"
                                " MATCH ?1 LIMIT ?2)");
    matches.bind(1, match).bind(2, enough);
    const auto found = matches.step() ? matches.getInt(0) : 0;
    matches.reset();
    // With no sounds, `enough` is 0 and `found >= 0` is always true, so the `soundCount` test is
    // what sends an empty store to `gatherMatches`.
    return found >= enough && soundCount > 0 ? SearchQuery::Plan::testEachSound
                                             : SearchQuery::Plan::gatherMatches;
}

std::vector<SoundView> CollectionQuestions::duplicates()
{
    // Joining the path and the place with '|' counts the same file at two places as two places,
    // and a file seen twice at one place as one.
    Statement rows(database, "SELECT o.sound_id, COUNT(DISTINCT src.path || '|' || o.place) AS places"
                             " FROM occurrences o JOIN sources src ON src.id = o.source_id"
                             " GROUP BY o.sound_id HAVING places > 1 ORDER BY places DESC, o.sound_id");
    return viewsOf(rows);
}

// All ids are read before any view, and one `ViewReader` then reads them all, so its statements
// are prepared once per answer rather than once per sound.
std::vector<SoundView> CollectionQuestions::viewsOf(Statement& rows)
{
    std::vector<juce::int64> found;
    while (rows.step())
        found.push_back(rows.getInt(0));
    std::vector<SoundView> views;
    views.reserve(found.size());
    ViewReader reader(database);
    for (const auto sound : found)
        views.push_back(reader.read(sound));
    return views;
}

SoundView CollectionQuestions::viewOf(juce::int64 sound)
{
    // Prepares four statements on each call; `similar` calls it once per result.
    return ViewReader(database).read(sound);
}

std::vector<SimilarSound> CollectionQuestions::similar(const SoundIdentity::Sound& sound, int count)
{
    const auto wanted = static_cast<size_t>(juce::jmax(0, count));
    if (wanted == 0)
        return {};
    // The nearest so far, the farthest of them on top: a sound nearer than that one replaces it.
    // Ties keep the earlier sound.
    std::vector<std::pair<int, juce::int64>> nearest;
    // The heap orders by (differing, id), so its front is the farthest sound kept, and on equal
    // distance the larger id.
    nearest.reserve(wanted + 1);
    Statement rows(database, "SELECT sound_id, sound FROM sound_images");
    while (rows.step())
    {
        // Images of another size are passed over, because `differingBytes` reads a whole sound
        // from each side.
        if (rows.getBlobSize(1) != static_cast<size_t>(SoundIdentity::soundSize))
            continue;
        const int differing =
            SoundIdentity::differingBytes(sound.data(), static_cast<const juce::uint8*>(rows.getBlob(1)));
        // A distance of 0 is how the sound itself, and any identical copy, is left out. Once the
        // heap is full, only a strictly nearer sound gets in.
        if (differing == 0 || (nearest.size() == wanted && differing >= nearest.front().first))
            continue;
        nearest.emplace_back(differing, rows.getInt(0));
        std::push_heap(nearest.begin(), nearest.end());
        // With room for 2 and distances 5, 3, 4 arriving in that order: 5 and 3 fill the heap,
        // then 4 is pushed and 5 is popped, leaving {3, 4}.
        if (nearest.size() > wanted)
        {
            std::pop_heap(nearest.begin(), nearest.end());
            nearest.pop_back();
        }
    }
    // `sort_heap` leaves the pairs in ascending order, nearest first.
    std::sort_heap(nearest.begin(), nearest.end());
    std::vector<SimilarSound> found;
    for (const auto& [differing, soundRow] : nearest)
        found.push_back({viewOf(soundRow), differing});
    return found;
}

std::vector<NearDuplicate> CollectionQuestions::nearDuplicates(int count)
{
    // Each of a sound's five runs of bytes, hashed with its number, beside the sound's row.
    constexpr int runs = SoundIdentity::nearDuplicateBytes + 1;
    // This rounds up, so the runs cover every byte and the last may be shorter; with 5 runs, a
    // size of 10 gives 2-byte runs at 0, 2, 4, 6 and 8.
    constexpr size_t runLength = (SoundIdentity::soundSize + runs - 1) / runs;
    std::vector<std::pair<size_t, juce::int64>> keys;
    {
        Statement rows(database, "SELECT sound_id, sound FROM sound_images");
        while (rows.step())
        {
            if (rows.getBlobSize(1) != static_cast<size_t>(SoundIdentity::soundSize))
                continue;
            const auto* bytes = static_cast<const char*>(rows.getBlob(1));
            for (size_t run = 0; run < static_cast<size_t>(runs); ++run)
            {
                const auto start = run * runLength;
                const auto length =
                    juce::jmin(runLength, static_cast<size_t>(SoundIdentity::soundSize) - start);
                const auto hash = std::hash<std::string_view>{}(std::string_view(bytes + start, length));
                // The run number, multiplied by a constant, is xored in so that equal bytes in
                // different runs do not share a key; run 0 xors in nothing.
                keys.emplace_back(hash ^ (run * 0x9e3779b97f4a7c15ull), rows.getInt(0));
            }
        }
    }
    // Sorting places equal keys side by side. A hash collision only adds a candidate, which the
    // byte test below rejects.
    std::sort(keys.begin(), keys.end());

    // The pairs that share a run. A run shared by very many sounds (a common initial setting)
    // is left out: its sounds are still paired through their other runs.
    constexpr size_t largestShare = 2000;
    std::vector<std::pair<juce::int64, juce::int64>> candidates;
    for (size_t first = 0; first < keys.size();)
    {
        size_t end = first + 1;
        while (end < keys.size() && keys[end].first == keys[first].first)
            ++end;
        // A group of 2000 alone would give 1,999,000 pairs, so larger groups are not paired.
        if (end - first <= largestShare)
            for (size_t a = first; a < end; ++a)
                for (size_t b = a + 1; b < end; ++b)
                    candidates.emplace_back(juce::jmin(keys[a].second, keys[b].second),
                                            juce::jmax(keys[a].second, keys[b].second));
        first = end;
    }
    // The keys are released before the sounds are loaded.
    keys = {};
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    Statement image(database, "SELECT sound FROM sound_images WHERE sound_id = ?1");
    const auto soundOf = [&image](juce::int64 row, SoundIdentity::Sound& sound)
    {
        const bool found = image.bind(1, row).step() &&
                           image.getBlobSize(0) == static_cast<size_t>(SoundIdentity::soundSize);
        if (found)
            std::memcpy(sound.data(), image.getBlob(0), sound.size());
        // The reset lets `image` be bound again for the next row, whether or not the row was
        // found.
        image.reset();
        return found;
    };
    struct Pair
    {
        int differing;
        juce::int64 first, second;
        bool operator<(const Pair& other) const
        {
            return std::tie(differing, first, second) < std::tie(other.differing, other.first, other.second);
        }
    };
    std::vector<Pair> pairs;
    SoundIdentity::Sound a{}, b{};
    juce::int64 loaded = 0;
    // The candidates are sorted by their first id, so `a` is loaded once for a run of pairs with
    // the same first sound.
    for (const auto& [first, second] : candidates)
    {
        if (first != loaded && !soundOf(first, a))
            continue;
        loaded = first;
        if (!soundOf(second, b))
            continue;
        // `areNearDuplicates` decides whether the pair is kept; `differingBytes` gives the
        // distance the pairs are ranked by.
        if (SoundIdentity::areNearDuplicates(a, b))
            pairs.push_back({SoundIdentity::differingBytes(a, b), first, second});
    }
    std::sort(pairs.begin(), pairs.end());
    // A negative count keeps no pairs.
    if (pairs.size() > static_cast<size_t>(juce::jmax(0, count)))
        pairs.resize(static_cast<size_t>(juce::jmax(0, count)));

    std::vector<NearDuplicate> found;
    ViewReader reader(database);
    for (const auto& pair : pairs)
        found.push_back({reader.read(pair.first), reader.read(pair.second), pair.differing});
    return found;
}

juce::StringArray CollectionQuestions::allTags()
{
    // DISTINCT compares exactly, so "Pad" and "pad" are both listed, side by side under NOCASE.
    Statement rows(database, "SELECT DISTINCT tag FROM tags ORDER BY tag COLLATE NOCASE");
    juce::StringArray tags;
    while (rows.step())
        tags.add(rows.getText(0));
    return tags;
}

juce::StringArray CollectionQuestions::sourceFolders()
{
    // Only file sources count; each path gives its parent folder, kept once, and the folders are
    // sorted naturally.
    Statement rows(database, "SELECT DISTINCT path FROM sources WHERE kind = ?1");
    rows.bind(1, static_cast<int>(SourceKind::File));
    juce::StringArray folders;
    while (rows.step())
        folders.addIfNotAlreadyThere(juce::File(rows.getText(0)).getParentDirectory().getFullPathName());
    folders.sortNatural();
    return folders;
}

std::map<juce::String, juce::uint32> CollectionQuestions::tagColours()
{
    Statement rows(database, "SELECT tag, colour FROM tag_colours");
    std::map<juce::String, juce::uint32> colours;
    // The stored integer is cast to uint32, keeping its low 32 bits as 0xAARRGGBB.
    while (rows.step())
        colours[rows.getText(0)] = static_cast<juce::uint32>(rows.getInt(1));
    return colours;
}

std::vector<PlaceVersion> CollectionQuestions::history(int place)
{
    // Only sources of kind 1 are read. The inner join with `sound_images` leaves out an occurrence
    // that has no image.
    Statement rows(
        database, "SELECT src.seen, s.sound_key, o.name, o.sound_id, o.head, i.sound, o.programmer, o.comment"
                  " FROM sources src JOIN occurrences o ON o.source_id = src.id AND o.place = ?1"
                  " JOIN sounds s ON s.id = o.sound_id JOIN sound_images i ON i.sound_id = o.sound_id"
                  " WHERE src.kind = 1 ORDER BY src.seen, src.id");
    rows.bind(1, place);
    std::vector<PlaceVersion> versions;
    juce::int64 previousSound = 0;
    juce::MemoryBlock previousHead;
    while (rows.step())
    {
        const auto soundRow = rows.getInt(3);
        juce::MemoryBlock head(rows.getBlob(4), rows.getBlobSize(4));
        // The first version is never marked changed; a later one is marked when its sound row or
        // its head bytes differ from the one before.
        const bool changed = !versions.empty() && (soundRow != previousSound || head != previousHead);
        versions.push_back({juce::Time(rows.getInt(0)), rows.getText(1), rows.getText(2), changed,
                            programFrom(rows.getBlob(5), rows.getBlobSize(5), head.getData(), head.getSize(),
                                        rows.getText(6), rows.getText(7))});
        previousSound = soundRow;
        // The head is moved only after `programFrom` has used its bytes.
        previousHead = std::move(head);
    }
    return versions;
}

std::optional<p40716_data::ProgramData> CollectionQuestions::programOf(const juce::String& soundId)
{
    Statement row(database,
                  "SELECT o.head, o.programmer, o.comment, i.sound FROM sounds s"
                  " JOIN occurrences o ON o.sound_id = s.id JOIN sound_images i ON i.sound_id = s.id"
                  " WHERE s.sound_key = ?1 ORDER BY o.seen DESC, o.id DESC LIMIT 1");
    // The key is lowercased before it is compared with `sound_key`. No row, or an image of the
    // wrong size, gives nullopt; otherwise the newest occurrence supplies the head and the texts.
    if (!row.bind(1, soundId.toLowerCase()).step() ||
        row.getBlobSize(3) != static_cast<size_t>(SoundIdentity::soundSize))
        return std::nullopt;
    auto program = programFrom(row.getBlob(3), row.getBlobSize(3), row.getBlob(0), row.getBlobSize(0),
                               row.getText(1), row.getText(2));
    row.reset();
    return program;
}
} // namespace p40716_collection
