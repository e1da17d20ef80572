#pragma once

#include "collection/p40716/SoundCollection.h"

#include <juce_core/juce_core.h>

// The collection the benchmarks measure: 1,000 library files of 100 programs, every one a
// sound of its own, made once in a folder kept between runs (qrvl_collection_bench under the
// temporary folder).
namespace benchsupport
{
constexpr int numLibraryFiles = 1000;

juce::File libraryFolder();
// A store file under the temporary folder, deleted with its log files.
juce::File freshStore(const juce::String& name);
// A store file with the whole folder added, made once a process.
juce::File filledStoreFile();
} // namespace benchsupport
