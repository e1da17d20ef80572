/*
 * Turns the programs of a loaded file or receive into the rows the collection writes. Each program
 * yields its sound bytes with their ID and search facts, its first 16 bytes, its place and texts,
 * and the notes of any user scale or octave its tuning names, looked up in the same loaded
 * contents.
 */
#include "collection/p40716/OccurrenceRecord.h"

#include <cstring>

namespace p40716_collection
{
namespace
{
constexpr int firstUserScaleTuning = 20;
constexpr int firstUserOctaveTuning = 26;
constexpr int userTuningsOfAKind = 6;

// The notes of the record with `number`, or an empty block when the contents have no record with
// that number.
template <typename Record>
juce::MemoryBlock notesOfNumber(const std::vector<p40716_file::Numbered<Record>>& records, int number)
{
    for (const auto& numbered : records)
        if (numbered.number == number)
        {
            const auto& notes = numbered.record.getNotes();
            return juce::MemoryBlock(notes.data(), notes.size());
        }
    return {};
}

// Tunings 20 to 25 name user scales 1 to 6, and 26 to 31 name user octaves 1 to 6: tuning 22 gives
// scale 3 and tuning 27 gives octave 2. Factory tunings give nothing.
juce::MemoryBlock userTuningOf(int tuning, const p40716_file::LoadedFile& contents)
{
    if (tuning >= firstUserScaleTuning && tuning < firstUserScaleTuning + userTuningsOfAKind)
        return notesOfNumber(contents.scales, tuning - firstUserScaleTuning + 1);
    if (tuning >= firstUserOctaveTuning && tuning < firstUserOctaveTuning + userTuningsOfAKind)
        return notesOfNumber(contents.octaves, tuning - firstUserOctaveTuning + 1);
    return {};
}
} // namespace

std::vector<OccurrenceRecord> OccurrenceRecord::of(const p40716_file::LoadedFile& contents)
{
    std::vector<OccurrenceRecord> records;
    records.reserve(contents.programs.size());
    for (const auto& numbered : contents.programs)
    {
        const auto& program = numbered.record;
        OccurrenceRecord record;
        record.sound = SoundIdentity::soundOf(program.getImage());
        record.soundId = SoundIdentity::idOf(record.sound);
        record.facts = SoundFacts::of(record.sound.data(), record.sound.size());
        std::memcpy(record.head.data(), program.getImage().data(), record.head.size());
        record.place = numbered.number;
        // Trailing spaces are dropped, so names that differ only in those are stored alike.
        record.name = program.getName().trimEnd();
        record.programmer = program.getInformation().getProgrammer();
        record.comment = program.getInformation().getComment();
        record.tuning = userTuningOf(record.facts.tuning, contents);
        records.push_back(std::move(record));
    }
    return records;
}
} // namespace p40716_collection
