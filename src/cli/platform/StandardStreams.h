#pragma once

#include <juce_core/juce_core.h>

namespace cli
{
// What the tool needs from the process it runs in, where systems differ: its arguments as
// text, its standard streams writing bytes as they are, and whether a stream is a terminal.
namespace standardstreams
{
// The arguments after the program name. Windows hands main() the arguments in the system's
// code page, so there they are read again, in UTF-16, from the process's own command line.
juce::StringArray readArguments(int argc, char* argv[]);

// Output leaves as written (no line-end translation on Windows, so that the tool writes the same
// bytes everywhere) and a Windows console shows the UTF-8 the tool writes.
void prepare();

bool isErrorTerminal();
bool isInputTerminal();
} // namespace standardstreams
} // namespace cli
