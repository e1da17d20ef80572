/*
 * Turns sound IDs of the collection into programs and into library writes, and packs sound IDs
 * into a drag description and back. The reading runs as a feed question; its result is posted back
 * to the message thread, where putSoundsIntoPlaces makes the library write.
 */
#include "app/p40716/collection/SoundsIntoLibrary.h"

#include "app/p40716/EditTransactions.h"
#include "collection/p40716/CollectionQuestions.h"
#include "data/p40716/LibraryData.h"

#include <juce_events/juce_events.h>

namespace p40716_application
{
namespace
{
constexpr const char* dragPrefix = "qrvl-sounds:";
}

void readProgramsOfSounds(CollectionFeed& feed, const juce::StringArray& soundIds,
                          std::function<void(std::vector<p40716_data::ProgramData>)> done)
{
    feed.ask(
        [soundIds, done = std::move(done)](p40716_collection::SoundCollection* store)
        {
            std::vector<p40716_data::ProgramData> programs;
            if (store != nullptr)
            {
                p40716_collection::CollectionQuestions questions(*store);
                for (const auto& soundId : soundIds)
                {
                    // The limit counts programs found, not IDs read, so IDs the store no longer
                    // has do not use up a slot.
                    if (programs.size() >= static_cast<size_t>(p40716_data::LibraryData::numPrograms))
                        break;
                    if (const auto program = questions.programOf(soundId))
                        programs.push_back(*program);
                }
            }
            // With no store, the empty list still reaches done, so callers still hear back.
            juce::MessageManager::callAsync([done, programs = std::move(programs)] { done(programs); });
        });
}

void putSoundsIntoPlaces(CollectionFeed& feed, const juce::StringArray& soundIds, int firstPlace,
                         std::function<void(int)> done)
{
    readProgramsOfSounds(feed, soundIds,
                         [firstPlace, done = std::move(done)](std::vector<p40716_data::ProgramData> programs)
                         {
                             std::vector<ProgramPlacement> placements;
                             for (size_t i = 0; i < programs.size(); ++i)
                             {
                                 // With firstPlace 98 and three programs, places 98 and 99 are
                                 // filled and the third program stops the loop; done hears 2. A
                                 // negative firstPlace stops at once.
                                 const int place = firstPlace + static_cast<int>(i);
                                 if (place < 0 || place >= p40716_data::LibraryData::numPrograms)
                                     break;
                                 placements.push_back({place, programs[i]});
                             }
                             // Nothing is written when no program fits, but done still hears 0.
                             if (!placements.empty())
                                 writePrograms(ProgramWrite::dropSound, placements);
                             if (done)
                                 done(static_cast<int>(placements.size()));
                         });
}

juce::var soundsDragDescription(const juce::StringArray& soundIds)
{
    return juce::String(dragPrefix) + soundIds.joinIntoString(",");
}

juce::StringArray soundsOfDragDescription(const juce::var& description)
{
    const auto text = description.toString();
    if (!text.startsWith(dragPrefix))
        return {};
    // The IDs follow the prefix and are split at commas; a prefix with nothing after it gives an
    // empty array.
    return juce::StringArray::fromTokens(text.fromFirstOccurrenceOf(dragPrefix, false, false), ",", "");
}
} // namespace p40716_application
