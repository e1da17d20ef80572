/*
 * Gives the sound-collection view its data without working on the store directly. Each request is
 * a question run on the SoundCollection the feed hands over; it returns an answer that is posted
 * to the message thread and applied only if the browser still exists. Search results, folders, the
 * chosen sound's details and its similar sounds are kept as members and announced to listeners.
 * Counters drop answers overtaken by newer requests, and each change to decisions or tags is
 * followed by a fresh search.
 */
#include "app/p40716/collection/CollectionBrowser.h"

#include "app/p40716/LiveTransmission.h"
#include "app/p40716/collection/SoundsIntoLibrary.h"
#include "data/p40716/LibraryData.h"

namespace p40716_application
{
using p40716_collection::CollectionQuestions;
using p40716_collection::SoundCollection;

// The query starts limited to one page, and the folder list is asked for at once.
CollectionBrowser::CollectionBrowser(CollectionFeed& feedToUse) : feed(feedToUse)
{
    query.limit = pageSize;
    askSourceFolders();
}

CollectionBrowser::~CollectionBrowser() = default;

// A question gets the store and returns an answer to run later; an empty answer is skipped.
void CollectionBrowser::ask(Question question)
{
    juce::WeakReference<CollectionBrowser> self(this);
    feed.ask(
        [self, question = std::move(question)](SoundCollection* store)
        {
            // Without a store the question ends here and no answer comes.
            if (store == nullptr)
                return;
            // The question runs wherever the feed calls it; only the answer goes to the message
            // thread.
            auto answer = question(*store);
            juce::MessageManager::callAsync(
                [self, answer = std::move(answer)]
                {
                    // self becomes null once the browser is destroyed, so a late answer does
                    // nothing.
                    if (self != nullptr && answer)
                        answer();
                });
        });
}

void CollectionBrowser::setQuery(const p40716_collection::SearchQuery& newQuery)
{
    // Each change of query or view asks for sounds again, and askSounds's counter drops the
    // results of earlier requests.
    query = newQuery;
    askSounds();
}

void CollectionBrowser::setView(View newView)
{
    view = newView;
    askSounds();
}

void CollectionBrowser::refresh()
{
    askSourceFolders();
    askSounds();
}

void CollectionBrowser::askSourceFolders()
{
    // Asked only now and then: the list of folders does not change while one types.
    ask(
        [this](SoundCollection& store)
        {
            auto folders = CollectionQuestions(store).sourceFolders();
            return std::function<void()>(
                [this, folders = std::move(folders)]() mutable
                {
                    sourceFolders = std::move(folders);
                    forEachListener([](CollectionBrowserListener& listener)
                                    { listener.sourceFoldersChanged(); });
                });
        });
}

void CollectionBrowser::askSounds()
{
    // Each request gets the next number, and asking stays true until the latest one is answered:
    // after requests 5 and 6 in a row, 5's answer finds soundsAsked at 6 and is dropped, while 6's
    // answer clears asking.
    const auto asked = ++soundsAsked;
    asking = true;
    ask(
        [this, asked, wanted = query, duplicates = view == View::duplicates](SoundCollection& store)
        {
            CollectionQuestions questions(store);
            // The duplicates view ignores the query, and near duplicates are looked for only in
            // that view.
            auto found = duplicates ? questions.duplicates() : questions.search(wanted);
            auto near = duplicates ? questions.nearDuplicates(nearDuplicatesShown)
                                   : std::vector<p40716_collection::NearDuplicate>();
            // Tags and their colours come with every result, so the tag lists stay in step with
            // the sounds.
            auto allTags = questions.allTags();
            auto colours = questions.tagColours();
            return std::function<void()>(
                [this, asked, found = std::move(found), near = std::move(near), allTags = std::move(allTags),
                 colours = std::move(colours)]() mutable
                {
                    // An answer to an older question is passed over: typing asks many.
                    if (asked != soundsAsked)
                        return;
                    asking = false;
                    sounds = std::move(found);
                    nearDuplicates = std::move(near);
                    tags = std::move(allTags);
                    tagColours = std::move(colours);
                    forEachListener([](CollectionBrowserListener& listener) { listener.soundsChanged(); });
                });
        });
}

void CollectionBrowser::choose(const juce::String& soundId)
{
    // chosenAsked is checked by the answers on the message thread; latestChoice is copied into the
    // second question, so that question can read it where it runs.
    chosen = soundId;
    const auto asked = ++chosenAsked;
    latestChoice->store(asked);
    // The sound is heard first; its similar sounds, which take a pass over the whole store,
    // follow in a question of their own.
    ask(
        [this, asked, soundId](SoundCollection& store)
        {
            CollectionQuestions questions(store);
            Details found;
            // An id not in the store leaves found.sound empty; the details are still replaced and
            // listeners are told.
            const auto row = store.findSound(soundId);
            if (row.has_value())
                found.sound = questions.viewOf(*row);
            const auto program = questions.programOf(soundId);
            return std::function<void()>(
                [this, asked, found = std::move(found), program]() mutable
                {
                    // Stepping quickly through the list: only the latest choice is heard.
                    if (asked != chosenAsked)
                        return;
                    details = std::move(found);
                    // The program goes to LiveTransmission only for the latest choice, so stepping
                    // fast through the list does not send every sound.
                    if (program.has_value())
                        LiveTransmission::installed().transmitProgram(*program);
                    forEachListener([](CollectionBrowserListener& listener) { listener.detailsChanged(); });
                });
        });
    ask(
        [this, asked, soundId, latest = latestChoice](SoundCollection& store)
        {
            // Passed over while a later choice waits behind it.
            std::vector<p40716_collection::SimilarSound> similar;
            // If the user has chosen again, the similar search is skipped and an empty list comes
            // back, which the answer then drops anyway.
            if (asked == latest->load())
            {
                CollectionQuestions questions(store);
                const auto program = questions.programOf(soundId);
                if (program.has_value())
                    similar = questions.similar(
                        p40716_collection::SoundIdentity::soundOf(program->getImage()), similarShown);
            }
            return std::function<void()>(
                [this, asked, similar = std::move(similar)]() mutable
                {
                    if (asked != chosenAsked)
                        return;
                    // Only similar is set, so the sound from the first question stays in place.
                    details.similar = std::move(similar);
                    forEachListener([](CollectionBrowserListener& listener) { listener.detailsChanged(); });
                });
        });
}

// All ids are changed in one question, then one new search is asked so the list shows the new
// decisions.
void CollectionBrowser::changeDecisions(const juce::StringArray& soundIds,
                                        std::function<void(SoundCollection&, const juce::String&)> change)
{
    ask(
        [this, soundIds, change = std::move(change)](SoundCollection& store)
        {
            for (const auto& soundId : soundIds)
                change(store, soundId);
            return std::function<void()>([this] { askSounds(); });
        });
}

void CollectionBrowser::setFavourite(const juce::StringArray& soundIds, bool favourite)
{
    changeDecisions(soundIds, [favourite](SoundCollection& store, const juce::String& soundId)
                    { store.setFavourite(soundId, favourite); });
}

void CollectionBrowser::setHidden(const juce::StringArray& soundIds, bool hidden)
{
    changeDecisions(soundIds, [hidden](SoundCollection& store, const juce::String& soundId)
                    { store.setHidden(soundId, hidden); });
}

void CollectionBrowser::toggleTag(const juce::StringArray& soundIds, const juce::String& tag)
{
    // allHaveIt is true only if every id is in the shown list with the tag; then the tag is
    // removed from all, otherwise it is added to all. A sound not shown counts as lacking the tag,
    // and an empty list changes no sound.
    bool allHaveIt = !soundIds.isEmpty();
    for (const auto& soundId : soundIds)
    {
        const auto shown = std::find_if(sounds.begin(), sounds.end(),
                                        [&soundId](const p40716_collection::SoundView& shownSound)
                                        { return shownSound.id == soundId; });
        allHaveIt = allHaveIt && shown != sounds.end() && shown->tags.contains(tag);
    }
    changeDecisions(soundIds,
                    [allHaveIt, tag](SoundCollection& store, const juce::String& soundId)
                    {
                        if (allHaveIt)
                            store.untag(soundId, {tag});
                        else
                            store.tag(soundId, {tag});
                    });
}

void CollectionBrowser::setRating(const juce::StringArray& soundIds, int rating)
{
    changeDecisions(soundIds, [rating](SoundCollection& store, const juce::String& soundId)
                    { store.setRating(soundId, rating); });
}

void CollectionBrowser::setNote(const juce::String& soundId, const juce::String& note)
{
    // A note is set on one sound at a time.
    changeDecisions({soundId},
                    [note](SoundCollection& store, const juce::String& id) { store.setNote(id, note); });
}

void CollectionBrowser::renameTag(const juce::String& tag, const juce::String& newName)
{
    // Renaming, deleting or colouring a tag affects every sound that has it, so the search is
    // asked again afterwards.
    ask(
        [this, tag, newName](SoundCollection& store)
        {
            store.renameTag(tag, newName);
            return std::function<void()>([this] { askSounds(); });
        });
}

void CollectionBrowser::deleteTag(const juce::String& tag)
{
    ask(
        [this, tag](SoundCollection& store)
        {
            store.deleteTag(tag);
            return std::function<void()>([this] { askSounds(); });
        });
}

void CollectionBrowser::setTagColour(const juce::String& tag, std::optional<juce::uint32> colour)
{
    ask(
        [this, tag, colour](SoundCollection& store)
        {
            store.setTagColour(tag, colour);
            return std::function<void()>([this] { askSounds(); });
        });
}

void CollectionBrowser::programsOf(const juce::StringArray& soundIds,
                                   std::function<void(std::vector<p40716_data::ProgramData>)> done)
{
    // Reading programs and placing sounds go straight to the feed's helpers, without touching the
    // browser's members.
    readProgramsOfSounds(feed, soundIds, std::move(done));
}

void CollectionBrowser::putIntoPlaces(const juce::StringArray& soundIds, int firstPlace,
                                      std::function<void(int)> done)
{
    putSoundsIntoPlaces(feed, soundIds, firstPlace, std::move(done));
}
} // namespace p40716_application
