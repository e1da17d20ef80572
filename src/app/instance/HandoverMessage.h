#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace application
{
// What a second start sends to the running instance: a 4-byte big-endian length, then that
// many bytes of the command line in UTF-8. The running instance answers with one byte.
namespace handover
{
// Command lines are file paths; anything larger is refused rather than read.
constexpr juce::uint32 maxCommandLineBytes = 64 * 1024;
constexpr int headerBytes = 4;

constexpr juce::uint8 accepted = 1;
constexpr juce::uint8 rejected = 0;

// The whole message; nothing when the command line is larger than maxCommandLineBytes.
std::optional<juce::MemoryBlock> encode(const juce::String& commandLine);

juce::uint32 bodyLength(const juce::uint8 (&header)[headerBytes]);

// The command line; nothing when the bytes are no valid UTF-8 in its shortest form or hold a
// NUL character.
std::optional<juce::String> decodeBody(const juce::MemoryBlock& body);
} // namespace handover
} // namespace application
