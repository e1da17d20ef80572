#pragma once

#include <juce_core/juce_core.h>

namespace cli
{
// The kinds of file the tool knows, told by their extension (letter case ignored).
enum class FileKind
{
    Unknown,
    Library,         // .qrvllib
    Program,         // .qrvlprog
    Preset,          // .qrvlpreset
    InstalledPreset, // .iqrvlpreset
    Scale,           // .qrvltuns
    Octave,          // .qrvltuno
    Legacy,          // .qrvle_all
    Syx,             // .syx
    ScalaScale,      // .scl
};

FileKind fileKindOf(const juce::File& file);
// A path of the command line, relative to the current folder unless absolute.
juce::File fileFromArgument(const juce::String& path);
} // namespace cli
