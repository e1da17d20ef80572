#pragma once

#include "file/p40716/FileKind.h"

namespace cli
{
using p40716_file::FileKind;
using p40716_file::fileKindOf;

// A path of the command line, relative to the current folder unless absolute.
juce::File fileFromArgument(const juce::String& path);
} // namespace cli
