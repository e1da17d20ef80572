#pragma once

#include "data/SerializedData.h"
#include "data/p40716/LibraryData.h"

#include <juce_core/juce_core.h>

#include <string>

namespace testsupport
{
// A program information document whose comment holds "/>" `times` times and then `times`
// unclosed elements: a guard that takes every "/>" for the end of an element counts it
// shallow, while the elements really nest `times` deep. With `closed`, the elements are closed
// again, so that the document is well formed.
std::string nestingHiddenBehindSlashes(int times, bool closed = false);

// The library file (".qrvllib") of `library` as the program writes it, but with its first
// program's information entry replaced by `information`; every other entry stays as written.
juce::MemoryBlock libraryFileWithFirstProgramInformation(const p40716_data::LibraryData& library,
                                                         const std::string& information);

// `program` as the clipboard carries it (its serialized container), but with its information
// section holding `information`; the image section stays as written.
data::SerializedData programContainerWithInformation(const p40716_data::ProgramData& program,
                                                     const std::string& information);
} // namespace testsupport
