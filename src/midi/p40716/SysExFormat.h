#pragma once

#include <juce_core/juce_core.h>

// Byte layout of the quarvel's system-exclusive messages.
namespace p40716_midi::sysex
{
constexpr int kFamilyCode = 0x0144;
constexpr juce::uint8 kMakerId = 0x42;
constexpr juce::uint8 kChannelMessage = 0x30; // high nibble of byte 2; low nibble = global channel
constexpr juce::uint8 kUniversalNonRealTime = 0x7E;
constexpr juce::uint8 kAllChannels = 0x7F;
constexpr juce::uint8 kGeneralInformation = 0x06;
constexpr juce::uint8 kIdentityRequest = 0x01;
constexpr juce::uint8 kIdentityReply = 0x02;

// Offsets inside a message of the family.
constexpr int kHeaderLength = 7; // F0, maker, 0x30 + channel, 0x00, family high, family low, function
constexpr int kFunctionOffset = 6;

enum Function : juce::uint8
{
    DataDumpRequest = 0x0E,
    CurrentProgramDumpRequest = 0x10,
    TuneScaleDumpRequest = 0x14,
    TuneOctDumpRequest = 0x15,
    ProgramDumpRequest = 0x1C,
    Ack = 0x23,
    Nak = 0x24,
    Reply26 = 0x26,
    CurrentProgramDump = 0x40,
    TuneScaleDump = 0x44,
    TuneOctDump = 0x45,
    ProgramDump = 0x4C,
    DataDump = 0x51,
};

constexpr int kProgramImageSize = 448;
constexpr int kTuneScaleImageSize = 384;
constexpr int kTuneOctImageSize = 36;
constexpr int kDataBlockSize = 96;
// Index byte of a scale or octave dump that goes to (comes from) the current program.
constexpr juce::uint8 kCurrentTuningIndex = 0x7F;

constexpr int kNumPrograms = 100;
constexpr int kNumTuneScales = 6;
constexpr int kNumTuneOcts = 6;

// Minimum lengths of the dumps, closing 0xF7 included; a shorter one is broken. A scale or
// octave dump one byte short would otherwise take its 0xF7 for the last note's byte.
constexpr int kCurrentProgramDumpLength = 520;
constexpr int kProgramDumpLength = 522;
constexpr int kTuneScaleDumpMinimumLength = 393;
constexpr int kTuneOctDumpMinimumLength = 45;
constexpr int kDataDumpMinimumLength = 118;
constexpr int kIdentityReplyLength = 15;
} // namespace p40716_midi::sysex
