#pragma once

#include "data/p40716/ProgramData.h"
#include "data/p40716/TuneOctData.h"
#include "data/p40716/TuneScaleData.h"

namespace p40716_midi
{
// Builds the complete messages of the quarvel's protocol. Every variable byte is masked
// to 7 bits (the channel to 4), so no data byte ever has bit 7 set.
class SysExGenerator
{
public:
    // channel: the device's global MIDI channel (low 4 bits used); familyCode: the device
    // family the program serves, held by the MIDI device manager.
    SysExGenerator(int channel, int familyCode);
    virtual ~SysExGenerator() = default;

    // Universal identity request to every device: F0 7E 7F 06 01 F7.
    juce::MemoryBlock createIdentityRequest() const;

    juce::MemoryBlock createCurrentProgramDumpRequest() const;
    juce::MemoryBlock createProgramDumpRequest(int programNumber) const;
    juce::MemoryBlock createTuneScaleDumpRequest(int index) const;
    juce::MemoryBlock createTuneOctDumpRequest(int index) const;
    juce::MemoryBlock createDataDumpRequest() const;

    juce::MemoryBlock createCurrentProgramDump(const p40716_data::ProgramData& program) const;
    juce::MemoryBlock createProgramDump(int programNumber, const p40716_data::ProgramData& program) const;
    juce::MemoryBlock createTuneScaleDump(int index, const p40716_data::TuneScaleData& tuneScale) const;
    // Index byte 0x7F: into the scale of the device's current program.
    juce::MemoryBlock createCurrentTuneScaleDump(const p40716_data::TuneScaleData& tuneScale) const;
    juce::MemoryBlock createTuneOctDump(int index, const p40716_data::TuneOctData& tuneOct) const;
    // Index byte 0x7F: into the octave of the device's current program.
    juce::MemoryBlock createCurrentTuneOctDump(const p40716_data::TuneOctData& tuneOct) const;
    juce::MemoryBlock createDataDump(const juce::MemoryBlock& data) const;

    // The device's answers to a dump.
    juce::MemoryBlock createAck() const;
    juce::MemoryBlock createNak() const;

private:
    // Header, function code, body, 0xF7.
    juce::MemoryBlock createMessage(juce::uint8 function, const std::vector<juce::uint8>& body = {}) const;

    const int channel;
    const juce::uint8 makerId;
    const juce::uint8 familyHigh;
    const juce::uint8 familyLow;
};
} // namespace p40716_midi
