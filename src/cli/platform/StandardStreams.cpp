#include "cli/platform/StandardStreams.h"

#if JUCE_WINDOWS
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#else
#include <unistd.h>
#endif

namespace cli::standardstreams
{
#if JUCE_WINDOWS
juce::StringArray readArguments(int, char*[])
{
    juce::StringArray arguments;
    int count = 0;
    if (auto** wide = CommandLineToArgvW(GetCommandLineW(), &count))
    {
        for (int i = 1; i < count; ++i)
            arguments.add(juce::String(wide[i]));
        LocalFree(wide);
    }
    return arguments;
}

void prepare()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}

namespace
{
// A console, not any character device: _isatty also says yes for NUL, so a tool whose input is
// NUL would think a person answers.
bool isConsole(DWORD standardHandle)
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(standardHandle), &mode) != 0;
}
} // namespace

bool isErrorTerminal()
{
    return isConsole(STD_ERROR_HANDLE);
}

bool isInputTerminal()
{
    return isConsole(STD_INPUT_HANDLE);
}
#else
juce::StringArray readArguments(int argc, char* argv[])
{
    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments.add(juce::String::fromUTF8(argv[i]));
    return arguments;
}

void prepare() {}

bool isErrorTerminal()
{
    return isatty(STDERR_FILENO) != 0;
}

bool isInputTerminal()
{
    return isatty(STDIN_FILENO) != 0;
}
#endif
} // namespace cli::standardstreams
