#pragma once

#include "midi/CVTRMidiMessage.h"
#include "midi/p40716/AnalyzedInformation.h"

namespace p40716_midi
{
// Classifies one complete incoming message. Stateless; usable on any thread.
class MidiMessageAnalyzer
{
public:
    // familyCode: the device family the program serves (-1 matches no family message).
    explicit MidiMessageAnalyzer(int familyCode);
    virtual ~MidiMessageAnalyzer() = default;

    AnalyzedInformation analyze(const CVTRMidiMessage& message) const;
    AnalyzedInformation analyze(const juce::uint8* data, int length) const;

private:
    AnalyzedInformation analyzeFamilyMessage(const juce::uint8* data, int length) const;

    const int familyCode;
};
} // namespace p40716_midi
