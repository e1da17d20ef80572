/*
 * Tests the sound collection end to end on real files in a temporary folder. The table tests pin
 * what SoundIdentity counts as the same sound or a nearby one. The Collection fixture writes
 * library files, opens a SoundCollection under that folder and adds files through CollectionAdder
 * before asking CollectionQuestions. A store must be opened before anything is added or asked, and
 * a CollectionQuestions made over it sees the tag changes made afterwards, as the tag test shows.
 * The last tests build store files by hand, as older versions, damaged bytes or another program's
 * database, and check what opening them does.
 */
#include "collection/p40716/SoundCollection.h"
#include "collection/p40716/CollectionAdder.h"
#include "collection/p40716/CollectionQuestions.h"
#include "collection/p40716/CollectionSchema.h"
#include "collection/p40716/SoundIdentity.h"
#include "file/FileErrorCodes.h"
#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/ProgramFileWriter.h"
#include "support/ScopedTemporaryFolder.h"
#include "support/SoundLibraries.h"

#include <gtest/gtest.h>
#include <thread>

// The sound collection: what counts as one sound, the store and its migrations, adding files,
// the user's decisions and the questions it answers.
namespace
{
using collection::Statement;
using p40716_collection::AddReport;
using p40716_collection::CollectionAdder;
using p40716_collection::CollectionQuestions;
using p40716_collection::CollectionSchema;
using p40716_collection::SearchQuery;
using p40716_collection::SoundCollection;
using p40716_collection::SoundIdentity;
using p40716_data::LibraryData;
using p40716_data::ProgramData;
using testsupport::changeSoundBytes;
using testsupport::soundLibrary;

// ---- identity -------------------------------------------------------------------------------

struct IdentityCase
{
    // Used as the row's test name, so it must be a valid identifier.
    const char* name;
    std::vector<int> changedBytes; // image offsets whose value changes
    bool textsChange;
    int differing; // sound bytes that differ
    // Whether both images get the same ID.
    bool sameSound;
    // Whether areNearDuplicates holds; an unchanged copy counts as the same sound, not as a near
    // one.
    bool near;
};

void PrintTo(const IdentityCase& c, std::ostream* os)
{
    *os << c.name;
}

class SoundIdentityTable : public testing::TestWithParam<IdentityCase>
{
};

TEST_P(SoundIdentityTable, CountsOnlyTheBytesFromSixteenOn)
{
    const auto& c = GetParam();
    const auto original = soundLibrary(1).program(0);
    auto changed = original;
    auto image = changed.getImage();
    // XOR with 0x55 changes every listed byte whatever its value, so each listed offset surely
    // differs.
    for (int offset : c.changedBytes)
        image[static_cast<size_t>(offset)] =
            static_cast<juce::uint8>(image[static_cast<size_t>(offset)] ^ 0x55);
    changed.setImage(image);
    // The texts are set apart from the image, and the TextsOnly row shows that they leave the ID
    // alone.
    if (c.textsChange)
    {
        p40716_data::ProgramInformation information;
        information.setProgrammer("someone else");
        information.setComment("another comment");
        changed.setInformation(information);
    }
    // Only bytes from offset 16 on reach the comparison, since the rows changing offsets 0 to 15
    // give 0 differing bytes.
    const auto a = SoundIdentity::soundOf(original.getImage());
    const auto b = SoundIdentity::soundOf(changed.getImage());
    EXPECT_EQ(SoundIdentity::differingBytes(a, b), c.differing);
    EXPECT_EQ(SoundIdentity::idOf(a) == SoundIdentity::idOf(b), c.sameSound);
    EXPECT_EQ(SoundIdentity::areNearDuplicates(a, b), c.near);
}

// Near means one to four bytes apart: FourBytes is near and FiveBytes is not. TwoBytesAndTheName
// counts 2 because offset 5 falls in the first sixteen bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundIdentityTable,
    testing::Values(IdentityCase{"Unchanged", {}, false, 0, true, false},
                    IdentityCase{"NameOnly", {4, 9, 15}, false, 0, true, false},
                    IdentityCase{"FirstFourBytes", {0, 1, 2, 3}, false, 0, true, false},
                    IdentityCase{"TextsOnly", {}, true, 0, true, false},
                    IdentityCase{"FirstSoundByte", {16}, false, 1, false, true},
                    IdentityCase{"LastByte", {447}, false, 1, false, true},
                    IdentityCase{"TwoBytesAndTheName", {5, 16, 300}, true, 2, false, true},
                    IdentityCase{"FourBytes", {20, 100, 200, 400}, false, 4, false, true},
                    IdentityCase{"FiveBytes", {20, 100, 200, 300, 400}, false, 5, false, false}),
    [](const testing::TestParamInfo<IdentityCase>& testCase) { return std::string(testCase.param.name); });

TEST(SoundIdentity, TheIdIsSixteenLowercaseHexDigitsThatNeverChange)
{
    // FNV-1a's published check values, and the ID of a sound of zeros as every version gives it.
    EXPECT_EQ(SoundIdentity::hashOf("", 0), 0xcbf29ce484222325ull);
    EXPECT_EQ(SoundIdentity::hashOf("a", 1), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(SoundIdentity::hashText("foobar", 6), "85944171f73967e8");
    // Value-initialised, so every byte is zero.
    SoundIdentity::Sound zeros{};
    const auto id = SoundIdentity::idOf(zeros);
    EXPECT_TRUE(SoundIdentity::isId(id)) << id;
    // The ID is hashText over the whole sound, so it can be recomputed from the stored bytes
    // alone.
    EXPECT_EQ(id, SoundIdentity::hashText(zeros.data(), zeros.size()));
    // Rejected because an ID is sixteen lowercase hex digits.
    EXPECT_FALSE(SoundIdentity::isId("ABC"));
}

// ---- the store --------------------------------------------------------------------------------

class Collection : public testing::Test
{
protected:
    juce::File dir() const { return folder.getFolder(); }
    // The fixture does not make the store's own folder, so opening the store at this path has to
    // create it.
    juce::File dbFile() const { return dir().getChildFile("store").getChildFile(SoundCollection::fileName); }

    // Overwrites any file already at the path, which later tests use to change a library in place.
    juce::File writeLibrary(const juce::String& relativePath, const LibraryData& library) const
    {
        const auto file = dir().getChildFile(relativePath);
        file.getParentDirectory().createDirectory();
        EXPECT_EQ(p40716_file::LibraryFileWriter(library).write(file), file::WriteErrorNoError);
        return file;
    }

    void openStore(SoundCollection& store) const { ASSERT_FALSE(store.open(dbFile()).failed()); }

    // Two files per transaction and a clock fixed at one time, so the times the adder records
    // don't depend on when the test runs.
    AddReport add(SoundCollection& store, const juce::File& path) const
    {
        return CollectionAdder(store, 2, [] { return juce::Time(2026, 0, 1, 12, 0); }).add({path});
    }

    // Runs a query that yields one value, giving -1 when it yields no row.
    static juce::int64 count(SoundCollection& store, const char* sql)
    {
        Statement statement(store.getDatabase(), sql);
        const auto value = statement.step() ? statement.getInt(0) : -1;
        statement.reset();
        return value;
    }

    // Derives an ID the way the tests expect the store to, so that it can be compared with search
    // results.
    static juce::String idOf(const ProgramData& program)
    {
        return SoundIdentity::idOf(SoundIdentity::soundOf(program.getImage()));
    }

    testsupport::ScopedTemporaryFolder folder;
};

TEST_F(Collection, AddedProgramsComeBackWithTheirNamesTextsAndPlaces)
{
    const auto library = soundLibrary(7);
    const auto file = writeLibrary("banks/one.qrvllib", library);
    SoundCollection store;
    openStore(store);
    const auto report = add(store, dir().getChildFile("banks"));
    ASSERT_FALSE(report.failure.failed()) << report.failure.detail;
    EXPECT_EQ(report.files, 1);
    // The file holds 100 programs, each a different sound, so every occurrence is a new sound.
    EXPECT_EQ(report.counts.occurrences, 100);
    EXPECT_EQ(report.counts.newSounds, 100);

    CollectionQuestions questions(store);
    SearchQuery query;
    // Places are numbered from 1, so program(41) is the 42nd program, named "S7 42" and found at
    // place 42.
    query.text = "S7 42";
    const auto found = questions.search(query);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].id, idOf(library.program(41)));
    ASSERT_EQ(found[0].occurrences.size(), 1u);
    EXPECT_EQ(found[0].occurrences[0].path, file.getFullPathName());
    EXPECT_EQ(found[0].occurrences[0].place, 42);
    EXPECT_EQ(found[0].occurrences[0].name, "S7 42");
    EXPECT_EQ(found[0].occurrences[0].programmer, "Maker 7");

    // programOf rebuilds a whole program from the stored rows, head and texts included.
    const auto program = questions.programOf(found[0].id);
    ASSERT_TRUE(program.has_value());
    EXPECT_EQ(program->getImage(), library.program(41).getImage());
    EXPECT_EQ(program->getInformation(), library.program(41).getInformation());

    query.text = "comment 7042";
    EXPECT_EQ(questions.search(query).size(), 1u) << "comments are searched";
    // Search ignores case: "maker" matches the programmer "Maker 7" on all 100 programs.
    query.text = "maker";
    EXPECT_EQ(questions.search(query).size(), 100u) << "programmers are searched";
}

TEST_F(Collection, AnUnchangedFileIsSkippedWithoutBeingRead)
{
    const auto file = writeLibrary("one.qrvllib", soundLibrary(3));
    SoundCollection store;
    openStore(store);
    ASSERT_EQ(add(store, file).files, 1);

    // Other bytes of the same size and time: a reader would find no library at all.
    const auto time = file.getLastModificationTime();
    // Zero-filled data of the same size; restoring the time then makes both size and time match
    // what the store saw.
    juce::MemoryBlock garbage(static_cast<size_t>(file.getSize()), true);
    ASSERT_TRUE(file.replaceWithData(garbage.getData(), garbage.getSize()));
    ASSERT_TRUE(file.setLastModificationTime(time));

    const auto again = add(store, file);
    // The file is counted as unchanged and not as skipped, so the adder never read the garbage and
    // size and time alone decided.
    EXPECT_EQ(again.unchanged, 1);
    EXPECT_EQ(again.files, 0);
    EXPECT_TRUE(again.skipped.empty());
    EXPECT_EQ(again.counts.occurrences, 0);
}

TEST_F(Collection, AnAddStoppedHalfWayKeepsEveryFileItFinishedWholeAndTheRestIsAddedNextTime)
{
    for (int i = 0; i < 5; ++i)
        writeLibrary("five/" + juce::String(i) + ".qrvllib", soundLibrary(500 + i));
    SoundCollection store;
    openStore(store);
    std::vector<std::pair<int, int>> told;
    // The progress callback gets files done and the total, once before the first file and once
    // after each. Returning false stops the add.
    const auto stopped = CollectionAdder(store).add({dir().getChildFile("five")},
                                                    [&told](int done, int total)
                                                    {
                                                        told.emplace_back(done, total);
                                                        // Returns false once two files are done, so the
                                                        // third file is never started, which gives the three
                                                        // calls checked below.
                                                        return done < 2;
                                                    });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.files, 2);
    EXPECT_EQ(stopped.counts.newSounds, 200);
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{0, 5}, {1, 5}, {2, 5}}));

    const auto rest = add(store, dir().getChildFile("five"));
    EXPECT_FALSE(rest.stopped);
    // The two finished files match what is stored and are passed over, so only the other three are
    // read.
    EXPECT_EQ(rest.unchanged, 2);
    EXPECT_EQ(rest.files, 3);
    EXPECT_EQ(rest.counts.newSounds, 300);
}

TEST_F(Collection, AFileTouchedButNotChangedCountsAsUnchanged)
{
    const auto file = writeLibrary("one.qrvllib", soundLibrary(3));
    SoundCollection store;
    openStore(store);
    ASSERT_EQ(add(store, file).files, 1);
    // Only the time moves: the adder reads the file, finds the same content and still counts it
    // unchanged, without adding its occurrences again.
    ASSERT_TRUE(file.setLastModificationTime(file.getLastModificationTime() + juce::RelativeTime::hours(1)));
    const auto again = add(store, file);
    EXPECT_EQ(again.unchanged, 1);
    EXPECT_EQ(again.files, 0);
    EXPECT_EQ(count(store, "SELECT count(*) FROM occurrences"), 100);
}

TEST_F(Collection, AFileThatCannotBeReadIsListedWithItsErrorAndTheRestIsAdded)
{
    writeLibrary("mixed/good.qrvllib", soundLibrary(4));
    dir().getChildFile("mixed/bad.qrvllib").replaceWithText("no library");
    // A file without the library extension is not even tried, so skipped holds only bad.qrvllib.
    dir().getChildFile("mixed/notes.txt").replaceWithText("not a program file");
    SoundCollection store;
    openStore(store);
    const auto report = add(store, dir().getChildFile("mixed"));
    EXPECT_EQ(report.files, 1);
    ASSERT_EQ(report.skipped.size(), 1u);
    EXPECT_EQ(report.skipped[0].file.getFileName(), "bad.qrvllib");
    EXPECT_NE(report.skipped[0].readError, file::ReadErrorNoError);
    // Only the good file has a source row, so the bad file will be read again next time.
    EXPECT_EQ(count(store, "SELECT count(*) FROM sources"), 1) << "a file that failed is not remembered";
}

TEST_F(Collection, TheUsersDecisionsSurviveAddingTheSoundAgain)
{
    auto library = soundLibrary(5);
    const auto file = writeLibrary("one.qrvllib", library);
    SoundCollection store;
    openStore(store);
    add(store, file);
    const auto id = idOf(library.program(0));
    // Tags, favourite, hidden, rating and note all belong to the sound ID, not to a file or a
    // name.
    ASSERT_FALSE(store.tag(id, {"dark", "bass"}).failed());
    ASSERT_FALSE(store.setFavourite(id, true).failed());
    ASSERT_FALSE(store.setHidden(id, true).failed());
    ASSERT_FALSE(store.setRating(id, 4).failed());
    ASSERT_FALSE(store.setNote(id, "the one from the demo").failed());

    // The same sound under another name, in the changed file and in a second one.
    library.program(0).setName("Renamed");
    writeLibrary("one.qrvllib", library);
    writeLibrary("two.qrvllib", library);
    const auto report = CollectionAdder(store).add({file, dir().getChildFile("two.qrvllib")});
    EXPECT_EQ(report.files, 2);
    // The name lies outside the counted bytes, so the renamed program keeps its ID and no new
    // sound is made.
    EXPECT_EQ(report.counts.newSounds, 0);

    CollectionQuestions questions(store);
    const auto sound = store.findSound(id);
    ASSERT_TRUE(sound.has_value());
    const auto view = questions.viewOf(*sound);
    // Tags come back sorted, whatever order they were given in.
    EXPECT_EQ(view.tags, juce::StringArray({"bass", "dark"}));
    EXPECT_TRUE(view.favourite);
    EXPECT_TRUE(view.hidden);
    EXPECT_EQ(view.rating, 4);
    EXPECT_EQ(view.note, "the one from the demo");
    // Names come back in the order they were first seen.
    EXPECT_EQ(view.names, juce::StringArray({"S5 1", "Renamed"})) << "the names a sound has had";
}

TEST_F(Collection, TagsAndFavouritesNarrowTheSearchAndHiddenSoundsStayOutUnlessAsked)
{
    const auto library = soundLibrary(6);
    SoundCollection store;
    openStore(store);
    add(store, writeLibrary("one.qrvllib", library));
    const auto first = idOf(library.program(0));
    const auto second = idOf(library.program(1));
    // These return values are not checked; the searches below would show a call that failed.
    store.tag(first, {"Warm pad"});
    store.setFavourite(second, true);
    store.setHidden(idOf(library.program(2)), true);

    CollectionQuestions questions(store);
    SearchQuery query;
    // Text search matches word beginnings in tags too, ignoring case, so "warm" finds "Warm pad".
    query.text = "warm";
    auto found = questions.search(query);
    ASSERT_EQ(found.size(), 1u) << "tags are searched as text";
    EXPECT_EQ(found[0].id, first);

    query = {};
    query.tag = "Warm pad";
    EXPECT_EQ(questions.search(query).size(), 1u);
    query = {};
    query.favouritesOnly = true;
    found = questions.search(query);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].id, second);
    query = {};
    // An empty query returns every sound except the hidden one.
    EXPECT_EQ(questions.search(query).size(), 99u);
    query.withHidden = true;
    EXPECT_EQ(questions.search(query).size(), 100u);

    store.untag(first, {"Warm pad"});
    query = {};
    query.text = "warm";
    EXPECT_TRUE(questions.search(query).empty()) << "an untagged sound is no longer found by the tag";
    // Tagging an ID the store has never seen fails with StoreErrorUnknownSound rather than making
    // a new sound.
    EXPECT_EQ(store.tag("0123456789abcdef", {"x"}).code, collection::StoreErrorUnknownSound);
}

TEST_F(Collection, ATagRenamedOrDeletedEverywhereIsFoundByItsNewNameOnlyAndKeepsOrLosesItsColour)
{
    const auto library = soundLibrary(23);
    SoundCollection store;
    openStore(store);
    add(store, writeLibrary("tags.qrvllib", library));
    const auto first = idOf(library.program(0));
    const auto second = idOf(library.program(1));
    ASSERT_FALSE(store.tag(first, {"bas"}).failed());
    ASSERT_FALSE(store.tag(second, {"bas", "bass"}).failed());

    // The colour is set on "bas" before the rename, to see it carried over.
    ASSERT_FALSE(store.setTagColour("bas", 0xff2a7fffu).failed());
    // A typo put right: the sound that had both keeps one, the tag its colour.
    ASSERT_FALSE(store.renameTag("bas", "bass").failed());
    CollectionQuestions questions(store);
    EXPECT_EQ(questions.tagColours(), (std::map<juce::String, juce::uint32>{{"bass", 0xff2a7fffu}}));
    SearchQuery byTag;
    byTag.tag = "bass";
    // Each sound carries "bass" once, so the merge left no second entry.
    EXPECT_EQ(questions.search(byTag).size(), 2u);
    EXPECT_EQ(questions.allTags(), juce::StringArray({"bass"}));
    SearchQuery byText;
    byText.text = "bas";
    // "bas" still finds both sounds, as a word beginning of "bass".
    EXPECT_EQ(questions.search(byText).size(), 2u) << "the text index follows the rename";

    // Another name: found by it, the old one gone from the text index too.
    ASSERT_FALSE(store.renameTag("bass", "deep").failed());
    byText.text = "deep";
    EXPECT_EQ(questions.search(byText).size(), 2u);
    byText.text = "bass";
    EXPECT_TRUE(questions.search(byText).empty());

    EXPECT_EQ(questions.tagColours(), (std::map<juce::String, juce::uint32>{{"deep", 0xff2a7fffu}}));
    // std::nullopt takes the colour off.
    ASSERT_FALSE(store.setTagColour("deep", std::nullopt).failed());
    EXPECT_TRUE(questions.tagColours().empty()) << "a colour taken off";
    ASSERT_FALSE(store.setTagColour("deep", 0xffe04040u).failed());

    byTag.tag = "deep";
    // byTag still asks for "deep", so after the delete that search must find nothing.
    ASSERT_FALSE(store.deleteTag("deep").failed());
    EXPECT_TRUE(questions.tagColours().empty()) << "the colour goes with its tag";
    EXPECT_TRUE(questions.search(byTag).empty());
    EXPECT_TRUE(questions.allTags().isEmpty());
    byText.text = "deep";
    EXPECT_TRUE(questions.search(byText).empty()) << "no name of the library says deep";
}

TEST_F(Collection, SearchFiltersBySourceWaveAndOrdersByTime)
{
    auto older = soundLibrary(8);
    auto newer = soundLibrary(9);
    const auto a = writeLibrary("a/old.qrvllib", older);
    const auto b = writeLibrary("b/new.qrvllib", newer);
    a.setLastModificationTime(juce::Time(2020, 0, 1, 0, 0));
    b.setLastModificationTime(juce::Time(2025, 0, 1, 0, 0));
    SoundCollection store;
    openStore(store);
    CollectionAdder(store).add({a, b});

    CollectionQuestions questions(store);
    SearchQuery query;
    // A folder path filters to the files under it, giving only the 100 sounds of a/old.qrvllib.
    query.source = dir().getChildFile("a").getFullPathName();
    EXPECT_EQ(questions.search(query).size(), 100u);
    query.limit = 5;
    query.source = {};
    // LastSeen puts the latest seen first, and the file given the later modification time holds
    // library 9, whose sounds must lead.
    query.order = SearchQuery::Order::LastSeen;
    const auto recent = questions.search(query);
    ASSERT_EQ(recent.size(), 5u);
    EXPECT_TRUE(recent[0].names[0].startsWith("S9 ")) << recent[0].names[0];

    const auto wave =
        p40716_collection::SoundFacts::of(SoundIdentity::soundOf(older.program(0).getImage()).data(),
                                          SoundIdentity::soundSize)
            .vco1Wave;
    query = {};
    // The wave filter accepts a sound when either its first or its second oscillator has that
    // wave, as the loop checks.
    query.wave = wave;
    query.limit = 1000;
    for (const auto& sound : questions.search(query))
    {
        const auto program = questions.programOf(sound.id);
        const auto facts = p40716_collection::SoundFacts::of(
            SoundIdentity::soundOf(program->getImage()).data(), SoundIdentity::soundSize);
        EXPECT_TRUE(facts.vco1Wave == wave || facts.vco2Wave == wave);
    }
}

struct TextSearchCase
{
    const char* label;
    const char* text;
    SearchQuery::Order order = SearchQuery::Order::Name;
    int limit = 1000;
    bool favouritesOnly = false;
    bool withHidden = false;
    // An empty tag means no tag filter.
    const char* tag = "";
    // The number of IDs the gathering plan must return.
    size_t expected = 0;
};

class TextSearch : public Collection, public testing::WithParamInterface<TextSearchCase>
{
};

// Both ways of searching a text find the same sounds in the same order, whatever the filters.
TEST_P(TextSearch, GivesTheSameSoundsEitherWay)
{
    const auto& param = GetParam();
    SoundCollection store;
    openStore(store);
    const auto seven = soundLibrary(7);
    const auto eight = soundLibrary(8);
    const auto a = writeLibrary("a/seven.qrvllib", seven);
    const auto b = writeLibrary("b/eight.qrvllib", eight);
    a.setLastModificationTime(juce::Time(2020, 0, 1, 0, 0));
    b.setLastModificationTime(juce::Time(2025, 0, 1, 0, 0));
    CollectionAdder(store).add({a, b});
    // Every third sound of library 7 is tagged: indexes 0 to 99 give 34.
    for (int index = 0; index < 100; index += 3)
        ASSERT_FALSE(store.tag(idOf(seven.program(index)), {"Soft"}).failed());
    // Every fourth sound of library 8 is a favourite: 25.
    for (int index = 0; index < 100; index += 4)
        ASSERT_FALSE(store.setFavourite(idOf(eight.program(index)), true).failed());
    // Every fifth sound of library 7 is hidden: 20. Those at multiples of 15, which are 7 sounds,
    // are also tagged.
    for (int index = 0; index < 100; index += 5)
        ASSERT_FALSE(store.setHidden(idOf(seven.program(index)), true).failed());

    CollectionQuestions questions(store);
    SearchQuery query;
    query.text = param.text;
    query.order = param.order;
    query.limit = param.limit;
    query.favouritesOnly = param.favouritesOnly;
    query.withHidden = param.withHidden;
    query.tag = param.tag;
    // Runs the same query under a forced plan, or with no plan to let the store choose, and lists
    // the IDs in result order.
    const auto idsBy = [&](std::optional<SearchQuery::Plan> plan)
    {
        query.plan = plan;
        juce::StringArray ids;
        for (const auto& sound : questions.search(query))
            ids.add(sound.id);
        return ids;
    };
    const auto gathered = idsBy(SearchQuery::Plan::gatherMatches);
    EXPECT_EQ(static_cast<size_t>(gathered.size()), param.expected);
    // The same IDs must come back in the same order, so both plans must apply filters and ordering
    // identically.
    EXPECT_EQ(idsBy(SearchQuery::Plan::testEachSound), gathered);
    EXPECT_EQ(idsBy(std::nullopt), gathered);
}

// twoWords counts 12: S7 1, S7 10 to S7 19, and S7 100. tagWithoutHidden is the 34 tagged sounds
// less the 7 also hidden, which gives 27. textAndTag needs withHidden to keep all 34.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextSearch,
    testing::Values(
        // Every name begins "S7 " or "S8 ": hidden ones left out (20 of 200).
        TextSearchCase{"firstLetter", "s", SearchQuery::Order::Name, 1000, false, false, "", 180},
        TextSearchCase{"firstLetterPage", "S", SearchQuery::Order::Name, 25, false, false, "", 25},
        TextSearchCase{"firstLetterByTime", "s", SearchQuery::Order::LastSeen, 30, false, true, "", 30},
        TextSearchCase{"oneLibrary", "S8", SearchQuery::Order::Name, 1000, false, false, "", 100},
        TextSearchCase{"twoWords", "S7 1", SearchQuery::Order::Name, 1000, false, true, "", 12},
        TextSearchCase{"tagOnly", "sof", SearchQuery::Order::Name, 1000, false, true, "", 34},
        TextSearchCase{"tagWithoutHidden", "soft", SearchQuery::Order::Name, 1000, false, false, "", 27},
        TextSearchCase{"textAndFavourites", "s", SearchQuery::Order::Name, 1000, true, false, "", 25},
        TextSearchCase{"textAndTag", "s7", SearchQuery::Order::LastSeen, 1000, false, true, "Soft", 34},
        TextSearchCase{"nothing", "zz", SearchQuery::Order::Name, 1000, false, true, "", 0}),
    [](const testing::TestParamInfo<TextSearchCase>& row) { return std::string(row.param.label); });

TEST_F(Collection, ACommonFirstLetterIsSearchedSoundBySoundARareWordByItsMatches)
{
    SoundCollection store;
    openStore(store);
    add(store, writeLibrary("seven.qrvllib", soundLibrary(7)));
    add(store, writeLibrary("eight.qrvllib", soundLibrary(8)));
    CollectionQuestions questions(store);
    // "s" matches all 200 sounds, so for a page of 10 the planner chooses testing sounds in order
    // over gathering every match.
    EXPECT_EQ(questions.planFor(CollectionQuestions::prefixQuery("s"), 10), SearchQuery::Plan::testEachSound);
    // A rare word has few matches, so gathering them wins.
    EXPECT_EQ(questions.planFor(CollectionQuestions::prefixQuery("S7 42"), 10),
              SearchQuery::Plan::gatherMatches);
    EXPECT_EQ(questions.planFor(CollectionQuestions::prefixQuery("s"), 1000),
              SearchQuery::Plan::gatherMatches)
        << "a page larger than the collection is gathered";
}

TEST_F(Collection, DuplicatesAreTheSoundsSeenInMoreThanOnePlaceUnderAnyName)
{
    auto first = soundLibrary(10);
    auto second = soundLibrary(11);
    // Program 3 of the first copied to place 50 of the second under another name.
    second.program(49) = first.program(2);
    // setName changes only the head, so the copy keeps the ID of first.program(2).
    second.program(49).setName("Copy");
    writeLibrary("lib/first.qrvllib", first);
    writeLibrary("lib/second.qrvllib", second);
    SoundCollection store;
    openStore(store);
    add(store, dir().getChildFile("lib"));

    const auto groups = CollectionQuestions(store).duplicates();
    // There is only one group, because the other sounds of the two libraries all differ.
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].id, idOf(first.program(2)));
    ASSERT_EQ(groups[0].occurrences.size(), 2u);
    juce::StringArray places;
    for (const auto& occurrence : groups[0].occurrences)
        places.add(juce::File(occurrence.path).getFileName() + ":" + juce::String(occurrence.place) + ":" +
                   occurrence.name);
    // Sorted so the check doesn't depend on the order in which occurrences come back.
    places.sort(false);
    EXPECT_EQ(places, juce::StringArray({"first.qrvllib:3:S10 3", "second.qrvllib:50:Copy"}));
}

TEST_F(Collection, SimilarSoundsComeNearestFirstWithoutTheSoundItself)
{
    auto library = soundLibrary(12);
    const auto original = library.program(0);
    // One copy has 3 bytes changed and another has 1, so the nearest order is program 2, then
    // program 1.
    library.program(1) = original;
    changeSoundBytes(library.program(1), 3);
    library.program(2) = original;
    changeSoundBytes(library.program(2), 1);
    SoundCollection store;
    openStore(store);
    add(store, writeLibrary("one.qrvllib", library));

    // The original is stored as program(0) but must not appear among its own neighbours.
    const auto nearest = CollectionQuestions(store).similar(SoundIdentity::soundOf(original.getImage()), 3);
    ASSERT_EQ(nearest.size(), 3u);
    EXPECT_EQ(nearest[0].sound.id, idOf(library.program(2)));
    EXPECT_EQ(nearest[0].differingBytes, 1);
    EXPECT_EQ(nearest[1].sound.id, idOf(library.program(1)));
    EXPECT_EQ(nearest[1].differingBytes, 3);
    // The third result is the nearest unrelated sound of the library.
    EXPECT_GT(nearest[2].differingBytes, 100) << "random sounds are far apart";
}

TEST_F(Collection, NearDuplicatesArePairsOneToFourBytesApartNearestFirst)
{
    // Copies of one sound with 1, 4 and 5 bytes changed, each change in another fifth of the
    // sound: the five-byte copy is near only to the others, not to the original.
    auto library = soundLibrary(13);
    const auto original = library.program(0);
    for (const auto& [place, changed] : {std::pair{1, 1}, std::pair{2, 4}, std::pair{3, 5}})
    {
        library.program(place) = original;
        changeSoundBytes(library.program(place), changed);
    }
    SoundCollection store;
    openStore(store);
    add(store, writeLibrary("near.qrvllib", library));

    // Places 1 and 2 differ by 3 bytes and places 2 and 3 by 1, so the changed bytes overlap.
    // Places 0 and 3 differ by 5 and are left out.
    const auto pairs = CollectionQuestions(store).nearDuplicates(100);
    std::vector<std::tuple<juce::String, juce::String, int>> found;
    for (const auto& pair : pairs)
        found.emplace_back(pair.first.id, pair.second.id, pair.differingBytes);
    const auto id = [&](int place) { return idOf(library.program(place)); };
    const std::vector<std::tuple<juce::String, juce::String, int>> expected = {
        {id(0), id(1), 1}, {id(2), id(3), 1}, {id(1), id(2), 3}, {id(0), id(2), 4}, {id(1), id(3), 4}};
    EXPECT_EQ(found, expected);
    ASSERT_FALSE(pairs.empty());
    EXPECT_EQ(pairs[0].first.names, juce::StringArray({"S13 1"})) << "each pair comes with its sounds' names";

    // The argument caps the number of pairs returned.
    EXPECT_EQ(CollectionQuestions(store).nearDuplicates(2).size(), 2u);
}

TEST_F(Collection, TheHistoryOfAPlaceShowsEverySnapshotAndWhichChanged)
{
    auto synth = soundLibrary(13);
    SoundCollection store;
    openStore(store);
    // One adder is reused, with counts added up across the four receptions.
    CollectionAdder adder(store);
    p40716_collection::AddCounts counts;
    const juce::Time first(2026, 0, 1, 10, 0), second(2026, 0, 2, 10, 0), third(2026, 0, 3, 10, 0);
    // addReceived takes received contents and a time rather than a file, so each call records a
    // new snapshot of the same places.
    ASSERT_FALSE(adder.addReceived(p40716_file::libraryContents(synth), first, counts).failed());
    changeSoundBytes(synth.program(4), 2);
    synth.program(4).setName("Edited");
    ASSERT_FALSE(adder.addReceived(p40716_file::libraryContents(synth), second, counts).failed());
    ASSERT_FALSE(adder.addReceived(p40716_file::libraryContents(synth), third, counts).failed());
    // Renamed on the synth, the sound unchanged: a change of the place all the same.
    synth.program(4).setName("Renamed");
    const juce::Time fourth(2026, 0, 4, 10, 0);
    ASSERT_FALSE(adder.addReceived(p40716_file::libraryContents(synth), fourth, counts).failed());
    // 100 at first plus the edited sound; renaming alone adds no sound.
    EXPECT_EQ(counts.newSounds, 101);

    CollectionQuestions questions(store);
    // history takes a 1-based place, so place 5 is program(4).
    const auto history = questions.history(5);
    ASSERT_EQ(history.size(), 4u);
    EXPECT_EQ(history[0].seen, first);
    EXPECT_EQ(history[0].name, "S13 5");
    EXPECT_FALSE(history[0].changed);
    EXPECT_EQ(history[1].name, "Edited");
    EXPECT_EQ(history[1].soundId, idOf(synth.program(4)));
    EXPECT_TRUE(history[1].changed);
    // The third snapshot equals the second, so it is not a change.
    EXPECT_FALSE(history[2].changed);
    EXPECT_EQ(history[3].soundId, history[2].soundId);
    EXPECT_TRUE(history[3].changed) << "a new name is a change";
    const auto untouched = questions.history(6);
    ASSERT_EQ(untouched.size(), 4u);
    // Place 6 was never edited, so its later snapshots are not changes.
    EXPECT_FALSE(untouched[1].changed);
    EXPECT_TRUE(questions.duplicates().empty()) << "one synth place seen again is no duplicate";
}

// ---- migrations, damage, faults --------------------------------------------------------------

// A store of the given earlier version with one sound, one tag and one occurrence, written as
// that version wrote them.
void makeStoreOfVersion(const juce::File& file, int version, const ProgramData& program)
{
    collection::Database database;
    ASSERT_FALSE(database.open(file).failed());
    // Builds the schema as it stood at that version, which versionOf must then report.
    ASSERT_FALSE(CollectionSchema::migrate(database, version).failed());
    ASSERT_EQ(CollectionSchema::versionOf(database), version);
    // All rows go in one transaction.
    ASSERT_TRUE(database.begin());
    const auto sound = SoundIdentity::soundOf(program.getImage());
    // Row id 1 is fixed so that the other tables can refer to the sound by it.
    Statement(database, "INSERT INTO sounds(id, sound_key, name, first_seen, last_seen, favourite)"
                        " VALUES(1, ?1, 'Old Name', 1000, 1000, 1)")
        .bind(1, SoundIdentity::idOf(sound))
        .run();
    Statement(database, "INSERT INTO sound_images(sound_id, sound) VALUES(1, ?1)")
        .bindBlob(1, sound.data(), sound.size())
        .run();
    Statement(database, "INSERT INTO tags(sound_id, tag) VALUES(1, 'vintage')").run();
    Statement(database, "INSERT INTO sources(id, kind, path, seen) VALUES(1, 0, '/old/bank.qrvllib', 1000)")
        .run();
    // The occurrence stores only the head, the first headSize bytes of the image; the sound itself
    // sits in sound_images.
    Statement(database,
              "INSERT INTO occurrences(sound_id, source_id, place, head, name, programmer, comment, seen)"
              " VALUES(1, 1, 7, ?1, 'Old Name', 'Someone', 'from long ago', 1000)")
        .bindBlob(1, program.getImage().data(), SoundIdentity::headSize)
        .run();
    if (version >= 2)
    {
        // From version 2 on, the writer keeps the facts the search filters by.
        const auto facts = p40716_collection::SoundFacts::of(sound.data(), sound.size());
        Statement(database, "UPDATE sounds SET vco1_wave = ?1, vco2_wave = ?2, slider = ?3, tuning = ?4")
            .bind(1, facts.vco1Wave)
            .bind(2, facts.vco2Wave)
            .bind(3, facts.slider)
            .bind(4, facts.tuning)
            .run();
    }
    ASSERT_FALSE(database.commit().failed());
}

class CollectionMigration : public Collection, public testing::WithParamInterface<int>
{
};

TEST_P(CollectionMigration, AnEarlierStoreIsBroughtUpToDateKeepingACopyAndEveryRow)
{
    // A tuning other than the default: the facts filled in by the migration must be found.
    const auto program = []
    {
        auto made = soundLibrary(14).program(0);
        made.setProgramTuningIndex(7);
        return made;
    }();
    // Written where openStore will look, before any store is opened.
    makeStoreOfVersion(dbFile(), GetParam(), program);
    const auto before = dbFile().getSize();

    SoundCollection store;
    openStore(store);
    const auto& notice = store.getNotice();
    EXPECT_EQ(notice.migratedFrom, GetParam());
    ASSERT_TRUE(notice.migrationCopy.existsAsFile());
    // The copy's size is checked loosely: it must be at least half the size of the file before
    // migration.
    EXPECT_GE(notice.migrationCopy.getSize(), before / 2);
    {
        collection::Database copy;
        ASSERT_FALSE(copy.open(notice.migrationCopy).failed());
        EXPECT_EQ(CollectionSchema::versionOf(copy), GetParam()) << "the copy is the file as it was";
    }
    EXPECT_EQ(CollectionSchema::versionOf(store.getDatabase()), CollectionSchema::currentVersion);

    CollectionQuestions questions(store);
    SearchQuery query;
    query.text = "long ago";
    auto found = questions.search(query);
    ASSERT_EQ(found.size(), 1u) << "the text index covers the rows from before";
    EXPECT_EQ(found[0].id, idOf(program));
    // The favourite flag of the old row survives the migration.
    EXPECT_TRUE(found[0].favourite);
    EXPECT_EQ(found[0].tags, juce::StringArray({"vintage"}));
    query.text = "vint";
    EXPECT_EQ(questions.search(query).size(), 1u) << "tags from before are searchable";
    query = {};
    query.tuning = program.getProgramTuningIndex();
    // For version 1 the facts were never written, so the migration must have computed them from
    // the stored sound.
    EXPECT_EQ(questions.search(query).size(), 1u) << "the sound's facts were filled in";
    const auto restored = questions.programOf(found[0].id);
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->getImage(), program.getImage());

    // Opening again migrates nothing.
    SoundCollection again;
    ASSERT_FALSE(again.open(dbFile()).failed());
    // 0 means that no migration took place.
    EXPECT_EQ(again.getNotice().migratedFrom, 0);
}

// Range stops before currentVersion, so each earlier version is tested once and the current one is
// not.
INSTANTIATE_TEST_SUITE_P(EveryEarlierVersion, CollectionMigration,
                         testing::Range(1, CollectionSchema::currentVersion));

TEST_F(Collection, ANewerStoreIsLeftAlone)
{
    {
        collection::Database database;
        ASSERT_FALSE(database.open(dbFile()).failed());
        ASSERT_FALSE(CollectionSchema::migrate(database).failed());
        // Marks the store as made by a later version.
        ASSERT_TRUE(database.execute("UPDATE schema_version SET version = 99"));
    }
    SoundCollection store;
    EXPECT_EQ(store.open(dbFile()).code, collection::StoreErrorNewerVersion);
    // The store is refused and not moved aside.
    EXPECT_FALSE(store.getNotice().setAside.exists());
}

struct DamageCase
{
    const char* name;
    std::function<void(juce::MemoryBlock&)> damage;
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

class CollectionDamage : public Collection, public testing::WithParamInterface<DamageCase>
{
};

TEST_P(CollectionDamage, ADamagedStoreIsSetAsideAndANewOneMade)
{
    {
        SoundCollection store;
        openStore(store);
        add(store, writeLibrary("one.qrvllib", soundLibrary(15)));
        // Moves the write-ahead log into the main file, so the bytes loaded below are the whole
        // database.
        ASSERT_TRUE(store.getDatabase().execute("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    juce::MemoryBlock bytes;
    ASSERT_TRUE(dbFile().loadFileAsData(bytes));
    // The damage is applied to a copy in memory, which is then written over the store file.
    GetParam().damage(bytes);
    ASSERT_TRUE(dbFile().replaceWithData(bytes.getData(), bytes.getSize()));

    SoundCollection store;
    const auto result = store.open(dbFile());
    ASSERT_FALSE(result.failed()) << result.detail;
    const auto& setAside = store.getNotice().setAside;
    ASSERT_TRUE(setAside.existsAsFile());
    juce::MemoryBlock kept;
    setAside.loadFileAsData(kept);
    // The set-aside file holds exactly the damaged bytes.
    EXPECT_EQ(kept, bytes) << "nothing of the damaged file is lost";
    // The new store works: a fresh library adds all 100 sounds.
    const auto report = add(store, writeLibrary("two.qrvllib", soundLibrary(16)));
    EXPECT_EQ(report.counts.newSounds, 100);
}

// The cases are: the whole file filled, the first 100 bytes (SQLite's file header) zeroed, and the
// rest of the first 4096 bytes scrambled.
INSTANTIATE_TEST_SUITE_P(
    Damages, CollectionDamage,
    testing::Values(DamageCase{"NotADatabase", [](juce::MemoryBlock& b) { b.fillWith(0x5a); }},
                    DamageCase{"HeaderGone", [](juce::MemoryBlock& b) { std::memset(b.getData(), 0, 100); }},
                    DamageCase{"SchemaPageScrambled",
                               [](juce::MemoryBlock& b)
                               {
                                   for (size_t i = 100; i < 4096 && i < b.getSize(); ++i)
                                       b[i] = static_cast<char>(i * 7);
                               }}),
    [](const testing::TestParamInfo<DamageCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(Collection, ADatabaseOfSomethingElseIsSetAsideToo)
{
    {
        collection::Database other;
        ASSERT_FALSE(other.open(dbFile()).failed());
        // A valid database with another program's table and no collection schema.
        ASSERT_TRUE(other.execute("CREATE TABLE accounts(id INTEGER PRIMARY KEY)"));
    }
    SoundCollection store;
    ASSERT_FALSE(store.open(dbFile()).failed());
    // The database is not the collection's, so it is set aside like a damaged one and a fresh
    // store is made.
    EXPECT_TRUE(store.getNotice().setAside.existsAsFile());
    EXPECT_EQ(CollectionSchema::versionOf(store.getDatabase()), CollectionSchema::currentVersion);
}

TEST_F(Collection, AFullDiskFailsTheAddClearlyAndChangesNothing)
{
    SoundCollection store;
    openStore(store);
    add(store, writeLibrary("small/one.qrvllib", soundLibrary(17)));
    const auto sounds = count(store, "SELECT count(*) FROM sounds");
    const auto sources = count(store, "SELECT count(*) FROM sources");

    // From here on the database file cannot grow, as on a full disk.
    store.getDatabase().stopGrowing();
    for (int i = 0; i < 5; ++i)
        writeLibrary("big/" + juce::String(i) + ".qrvllib", soundLibrary(100 + i));
    const auto report = add(store, dir().getChildFile("big"));
    EXPECT_EQ(report.failure.code, collection::StoreErrorFull) << report.failure.detail;
    // files stays 0 even though the adder takes two files per transaction, so no batch was kept.
    EXPECT_EQ(report.files, 0);
    EXPECT_EQ(count(store, "SELECT count(*) FROM sounds"), sounds);
    EXPECT_EQ(count(store, "SELECT count(*) FROM sources"), sources) << "no file is remembered as added";
}

TEST_F(Collection, AStoreThatCannotBeWrittenFailsClearly)
{
    const auto notAFolder = dir().getChildFile("plain");
    // A plain file sits where the store's folder should be, so the folder cannot be made.
    notAFolder.replaceWithText("a file where the store's folder would be");
    SoundCollection store;
    const auto result = store.open(notAFolder.getChildFile(SoundCollection::fileName));
    EXPECT_EQ(result.code, collection::StoreErrorNotWritable) << result.detail;
    // The failed open must leave that file as it was.
    EXPECT_EQ(notAFolder.loadFileAsString(), "a file where the store's folder would be");
}

TEST_F(Collection, TwoWritersAtOnceLoseNothing)
{
    for (int i = 0; i < 6; ++i)
    {
        writeLibrary("left/" + juce::String(i) + ".qrvllib", soundLibrary(200 + i));
        writeLibrary("right/" + juce::String(i) + ".qrvllib", soundLibrary(300 + i));
    }
    // Each side a connection of its own, as two programs have; they meet in the same sounds too.
    writeLibrary("left/shared.qrvllib", soundLibrary(400));
    writeLibrary("right/shared.qrvllib", soundLibrary(400));
    {
        // The store is made once before the threads start, so both threads find it existing and
        // current.
        SoundCollection made;
        openStore(made);
    }
    // Each thread writes only its own report, and the reports are read after join.
    AddReport reports[2];
    const char* sides[2] = {"left", "right"};
    std::vector<std::thread> writers;
    for (int side = 0; side < 2; ++side)
        writers.emplace_back(
            [&, side]
            {
                SoundCollection store;
                // A failed open leaves files at 0, which the checks below catch.
                if (store.open(dbFile()).failed())
                    return;
                // One file a transaction, so that the two take turns many times.
                CollectionAdder adder(store, 1);
                for (const auto& entry :
                     juce::RangedDirectoryIterator(dir().getChildFile(sides[side]), false))
                {
                    // Each file is added with its own call, so each file is one transaction.
                    const auto report = adder.add({entry.getFile()});
                    reports[side].files += report.files;
                    if (report.failure.failed())
                        reports[side].failure = report.failure;
                }
            });
    for (auto& writer : writers)
        writer.join();

    for (const auto& report : reports)
    {
        EXPECT_FALSE(report.failure.failed()) << report.failure.detail;
        EXPECT_EQ(report.files, 7);
    }
    SoundCollection store;
    openStore(store);
    // 12 separate libraries of 100 plus the shared one counted once give 1300 sounds. 14 files of
    // 100 give 1400 occurrences.
    EXPECT_EQ(count(store, "SELECT count(*) FROM sounds"), 1300);
    EXPECT_EQ(count(store, "SELECT count(*) FROM occurrences"), 1400);
    EXPECT_EQ(count(store, "SELECT count(*) FROM sources"), 14);
}
} // namespace
