#pragma once

#include <juce_core/juce_core.h>

namespace p40716_file
{
// The kinds of file the program reads, told by their extension (letter case ignored).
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
} // namespace p40716_file
