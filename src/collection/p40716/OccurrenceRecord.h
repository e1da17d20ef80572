#pragma once

#include "collection/p40716/SoundFacts.h"
#include "collection/p40716/SoundIdentity.h"
#include "file/p40716/LoadedFile.h"

#include <vector>

namespace p40716_collection
{
// One program as the collection writes it: the sound and its ID, worked out before the write
// (on a reading thread), and what the occurrence keeps.
struct OccurrenceRecord
{
    SoundIdentity::Sound sound;
    juce::String soundId;
    SoundFacts facts;
    std::array<juce::uint8, SoundIdentity::headSize> head;
    int place = 0;
    juce::String name;
    juce::String programmer;
    juce::String comment;
    // The user scale's or user octave's notes that the program's microtuning names, when the
    // same source holds that record; empty otherwise.
    juce::MemoryBlock tuning;

    // The programs of a file or a receive, with the user tunings they use.
    static std::vector<OccurrenceRecord> of(const p40716_file::LoadedFile& contents);
};
} // namespace p40716_collection
