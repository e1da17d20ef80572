#pragma once

#include "app/p40716/collection/CollectionFeed.h"
#include "collection/p40716/CollectionQuestions.h"
#include "data/ListenerHolder.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <map>
#include <memory>
#include <vector>

namespace p40716_application
{
class CollectionBrowserListener
{
public:
    virtual ~CollectionBrowserListener() = default;
    // The list of sounds changed (a new answer, or a decision changed a shown sound).
    virtual void soundsChanged() = 0;
    // The details of the chosen sound arrived.
    virtual void detailsChanged() {}
    // The folders the sounds were seen in were read again.
    virtual void sourceFoldersChanged() {}
};

// What the sound collection's window shows and does, without the window: the sounds a search
// (or the duplicates) finds, the details of the chosen sound with its similar sounds, the
// user's decisions, and the sounds put into the library. Every question runs on the collection
// feed's thread; the answers arrive on the message thread, and only the latest question's
// answer is taken. Choosing a sound auditions it: it goes to the synth's current program by
// live transmission, the latest choice winning. Message thread only.
class CollectionBrowser : public ListenerHolder<CollectionBrowserListener>
{
public:
    enum class View
    {
        search,
        duplicates
    };

    struct Details
    {
        p40716_collection::SoundView sound;
        std::vector<p40716_collection::SimilarSound> similar; // nearest first
    };

    static constexpr int similarShown = 10;
    // The near duplicates the duplicates view lists at most, the nearest first.
    static constexpr int nearDuplicatesShown = 500;
    // The sounds a search shows at most: a few screens; typing more narrows it.
    static constexpr int pageSize = 200;

    explicit CollectionBrowser(CollectionFeed& feed);
    ~CollectionBrowser() override;

    void setQuery(const p40716_collection::SearchQuery& query);
    const p40716_collection::SearchQuery& getQuery() const { return query; }
    void setView(View view);
    View getView() const { return view; }
    // Asks again (after files were added, say).
    void refresh();
    const std::vector<p40716_collection::SoundView>& getSounds() const { return sounds; }
    // With the duplicates view: the pairs of sounds 1 to 4 bytes apart.
    const std::vector<p40716_collection::NearDuplicate>& getNearDuplicates() const { return nearDuplicates; }
    // Every tag of the collection, alphabetically, as of the latest answer: the keys 1 to 9 of
    // the window toggle the first nine.
    const juce::StringArray& getTags() const { return tags; }
    // The folders of the files sounds were seen in, as of the window's opening or last refresh.
    const juce::StringArray& getSourceFolders() const { return sourceFolders; }
    // The tags that have a colour (0xAARRGGBB), as of the latest answer.
    const std::map<juce::String, juce::uint32>& getTagColours() const { return tagColours; }
    // True from a question until its answer.
    bool isAsking() const { return asking; }

    // The sound becomes the chosen one: its details are read and it is auditioned.
    void choose(const juce::String& soundId);
    const juce::String& getChosen() const { return chosen; }
    const Details& getDetails() const { return details; }

    // The user's decisions about several sounds at once.
    void setFavourite(const juce::StringArray& soundIds, bool favourite);
    void setHidden(const juce::StringArray& soundIds, bool hidden);
    // Tags every sound with `tag`, or, when all of them have it, takes it off them all.
    void toggleTag(const juce::StringArray& soundIds, const juce::String& tag);
    void setRating(const juce::StringArray& soundIds, int rating);
    void setNote(const juce::String& soundId, const juce::String& note);
    // A tag renamed, or taken off, on every sound of the collection.
    void renameTag(const juce::String& tag, const juce::String& newName);
    void deleteTag(const juce::String& tag);
    void setTagColour(const juce::String& tag, std::optional<juce::uint32> colour);

    // Puts the sounds, in order, into the library from `firstPlace` (0 to 99) on, as one
    // undoable step ("DropSound"); sounds beyond place 100 are left out. `done` hears how many
    // went in.
    void putIntoPlaces(const juce::StringArray& soundIds, int firstPlace, std::function<void(int)> done = {});
    // The programs of up to 100 sounds, in order; for a new library made of them.
    void programsOf(const juce::StringArray& soundIds,
                    std::function<void(std::vector<p40716_data::ProgramData>)> done);

private:
    using Question = std::function<std::function<void()>(p40716_collection::SoundCollection&)>;
    // Runs `question` on the feed's thread; what it gives back runs on the message thread if
    // the browser still exists.
    void ask(Question question);
    void askSounds();
    void askSourceFolders();
    void
    changeDecisions(const juce::StringArray& soundIds,
                    std::function<void(p40716_collection::SoundCollection&, const juce::String&)> change);

    CollectionFeed& feed;
    p40716_collection::SearchQuery query;
    View view = View::search;
    std::vector<p40716_collection::SoundView> sounds;
    std::vector<p40716_collection::NearDuplicate> nearDuplicates;
    juce::StringArray tags;
    juce::StringArray sourceFolders;
    std::map<juce::String, juce::uint32> tagColours;
    bool asking = false;
    juce::int64 soundsAsked = 0;
    juce::String chosen;
    juce::int64 chosenAsked = 0;
    // The latest choice, for the feed's thread to pass over one that a later choice replaced;
    // shared, so that it outlives the browser in a question still waiting.
    std::shared_ptr<std::atomic<juce::int64>> latestChoice = std::make_shared<std::atomic<juce::int64>>(0);
    Details details;

    JUCE_DECLARE_WEAK_REFERENCEABLE(CollectionBrowser)
};
} // namespace p40716_application
