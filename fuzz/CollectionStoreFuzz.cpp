// Opens arbitrary bytes as the sound collection's file. Opening must never crash: a file that
// is no store, or a damaged one, is set aside and a new store made; one that opens answers
// questions (or reports a failure) without crashing either.
#include "collection/p40716/CollectionQuestions.h"
#include "collection/p40716/SoundCollection.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static const auto folder = []
    {
        auto made = juce::File::getSpecialLocation(juce::File::tempDirectory)
                        .getChildFile("qrvl_collection_fuzz_" +
                                      juce::String(juce::Random::getSystemRandom().nextInt64()));
        made.createDirectory();
        return made;
    }();
    folder.deleteRecursively();
    folder.createDirectory();
    const auto file = folder.getChildFile(p40716_collection::SoundCollection::fileName);
    file.replaceWithData(bytes, size);

    p40716_collection::SoundCollection store;
    if (store.open(file).failed())
        return 0;
    // What opened is a store now: the damaged file went aside, or it was a store all along.
    if (store.getNotice().setAside != juce::File() && !store.getNotice().setAside.existsAsFile())
        std::abort();
    p40716_collection::CollectionQuestions questions(store);
    p40716_collection::SearchQuery query;
    query.text = "a";
    questions.search(query);
    questions.duplicates();
    questions.history(1);
    questions.similar({}, 3);
    return 0;
}
