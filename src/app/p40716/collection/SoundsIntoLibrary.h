#pragma once

#include "app/p40716/collection/CollectionFeed.h"
#include "data/p40716/ProgramData.h"

#include <functional>
#include <vector>

namespace p40716_application
{
// The programs of up to 100 sounds of the collection, in order, read on the feed's thread and
// handed to `done` on the message thread (a sound the store no longer has is left out).
void readProgramsOfSounds(CollectionFeed& feed, const juce::StringArray& soundIds,
                          std::function<void(std::vector<p40716_data::ProgramData>)> done);

// Puts the sounds, in order, into the library from `firstPlace` (0 to 99) on, as one undoable
// step ("DropSound"); sounds beyond the last place are left out. `done` hears how many went in.
void putSoundsIntoPlaces(CollectionFeed& feed, const juce::StringArray& soundIds, int firstPlace,
                         std::function<void(int)> done = {});

// What a drag of sounds out of the collection's window carries: "qrvl-sounds:" and the IDs.
juce::var soundsDragDescription(const juce::StringArray& soundIds);
// The IDs a drag carries; none when it is no drag of sounds.
juce::StringArray soundsOfDragDescription(const juce::var& description);
} // namespace p40716_application
