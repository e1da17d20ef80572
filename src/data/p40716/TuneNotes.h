#pragma once

#include "data/p40716/TuningCents.h"

#include <array>
#include <cstring>
#include <juce_core/juce_core.h>

namespace p40716_data
{
// The notes of a user scale or user octave in the MIDI Tuning Standard's frequency format:
// three 7-bit bytes per key, the semitone and a 14-bit fraction (high 7 bits, low 7 bits).
// Octave semitones are 7-bit two's-complement positions from the octave's C, so 0x7F is -1.
// A key outside the table addresses nothing: it reads as 0 and writing it changes nothing.
template <int NumKeys, bool SignedSemitones>
class TuneNotes
{
public:
    static constexpr int numKeys = NumKeys;
    static constexpr int bytesPerKey = 3;
    static constexpr int notesSize = NumKeys * bytesPerKey;

    using Notes = std::array<juce::uint8, notesSize>;

    static bool isValidKey(int key) { return key >= 0 && key < NumKeys; }

    // Entry k is (k, 0, 0): equal temperament.
    static const Notes& getInitialNotes()
    {
        static const Notes initial = []
        {
            Notes equalTemperament{};
            for (int key = 0; key < NumKeys; ++key)
                equalTemperament[static_cast<size_t>(key * bytesPerKey)] = static_cast<juce::uint8>(key);
            return equalTemperament;
        }();
        return initial;
    }

    void initializeNotes() { notes = getInitialNotes(); }

    const Notes& getNotes() const { return notes; }
    void setNotes(const Notes& newNotes) { notes = newNotes; }

    // The first notesSize bytes; 0 where fewer are given.
    void setNotes(const void* bytes, size_t size)
    {
        notes.fill(0);
        if (bytes != nullptr)
            std::memcpy(notes.data(), bytes, std::min(size, notes.size()));
    }

    void setNotes(const juce::MemoryBlock& block) { setNotes(block.getData(), block.getSize()); }

    int getSemitone(int key) const { return readByte(key, 0); }
    void setSemitone(int key, int value) { writeByte(key, 0, value); }
    int getFractionHigh(int key) const { return readByte(key, 1); }
    void setFractionHigh(int key, int value) { writeByte(key, 1, value); }
    int getFractionLow(int key) const { return readByte(key, 2); }
    void setFractionLow(int key, int value) { writeByte(key, 2, value); }

    // The 14-bit fraction in units of 100/16384 cent.
    int getFraction(int key) const { return (getFractionHigh(key) << 7) | getFractionLow(key); }
    void setFraction(int key, int fraction)
    {
        setFractionHigh(key, fraction >> 7);
        setFractionLow(key, fraction);
    }

    // The semitone as a pitch: sign-extended from 7 bits for octaves.
    int getSemitoneValue(int key) const
    {
        const int semitone = getSemitone(key);
        return SignedSemitones && semitone >= 0x40 ? semitone - 0x80 : semitone;
    }

    DisplayedPitch getDisplayedPitch(int key) const
    {
        return TuningCents::toDisplayed(getSemitoneValue(key), getFraction(key));
    }

    // Sets the fraction only and returns whether the key is now shown shifted up.
    bool setDisplayedCents(int key, int cents)
    {
        const auto converted = TuningCents::fractionForDisplayedCents(cents);
        setFraction(key, converted.fraction);
        return converted.shiftedUp;
    }

    // A key shown shifted up stores the semitone below the displayed note.
    void setDisplayedNote(int key, int note, bool shiftedUp)
    {
        if (SignedSemitones)
        {
            setSemitone(key, shiftedUp && note >= -11 ? note - 1 : note);
            return;
        }
        const int semitone = note & 0x7F;
        setSemitone(key, shiftedUp && semitone != 0 ? semitone - 1 : semitone);
    }

    // The notes alone, without the record's information texts.
    bool hasSameNotes(const TuneNotes& other) const { return notes == other.notes; }

protected:
    TuneNotes() : notes(getInitialNotes()) {}

private:
    int readByte(int key, int byte) const
    {
        return isValidKey(key) ? notes[static_cast<size_t>(key * bytesPerKey + byte)] : 0;
    }

    void writeByte(int key, int byte, int value)
    {
        if (isValidKey(key))
            notes[static_cast<size_t>(key * bytesPerKey + byte)] = static_cast<juce::uint8>(value & 0x7F);
    }

    Notes notes;
};
} // namespace p40716_data
