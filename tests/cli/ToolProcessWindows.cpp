#include "ToolProcess.h"

// Started with CreateProcess; ToolProcessPosix.cpp starts it with posix_spawn elsewhere.
#if JUCE_WINDOWS
#include <windows.h>

#include <iostream>

namespace clitest
{
namespace
{
// One argument as the C runtime splits a command line: quoted, with backslashes doubled where
// they come before a quote.
juce::String quoted(const juce::String& argument)
{
    juce::String result = "\"";
    int backslashes = 0;
    for (auto character : argument)
    {
        if (character == '\\')
        {
            ++backslashes;
            continue;
        }
        result += juce::String::repeatedString("\\", character == '"' ? backslashes * 2 + 1 : backslashes);
        backslashes = 0;
        result += juce::String::charToString(character);
    }
    return result + juce::String::repeatedString("\\", backslashes * 2) + "\"";
}

// This process's environment with HOME and APPDATA (where the tool keeps its settings) pointing
// at `home`, as the block CreateProcessW takes: NUL-separated, ending with two NULs.
std::wstring environmentWithHome(const juce::File& home)
{
    const auto folder = home.getFullPathName();
    juce::StringArray variables{"HOME=" + folder, "APPDATA=" + folder};
    if (auto* block = GetEnvironmentStringsW())
    {
        for (auto* variable = block; *variable != 0; variable += wcslen(variable) + 1)
        {
            const juce::String text(variable);
            if (!text.startsWithIgnoreCase("HOME=") && !text.startsWithIgnoreCase("APPDATA="))
                variables.add(text);
        }
        FreeEnvironmentStringsW(block);
    }
    std::wstring environment;
    for (const auto& variable : variables)
        environment += variable.toWideCharPointer() + std::wstring(1, L'\0');
    return environment + L'\0';
}

HANDLE openInherited(const juce::String& path, bool forWriting)
{
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(path.toWideCharPointer(), forWriting ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       forWriting ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}
} // namespace

int runToolProcess(const juce::StringArray& arguments, const juce::File& folder, const juce::File& input,
                   const juce::File& output, const juce::File& error, int stopAfterMs, ToolStop stop)
{
    const juce::File program(QRVL_CLI_PATH);
    juce::String commandLine = quoted(program.getFullPathName());
    for (const auto& argument : arguments)
        commandLine << " " << quoted(argument);
    std::wstring commandText(commandLine.toWideCharPointer());
    auto environment = environmentWithHome(folder);

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput =
        openInherited(input == juce::File() ? juce::String("NUL") : input.getFullPathName(), false);
    startup.hStdOutput = openInherited(output.getFullPathName(), true);
    startup.hStdError = openInherited(error.getFullPathName(), true);

    int exitStatus = -1;
    PROCESS_INFORMATION process{};
    // Its own process group, so that Ctrl-Break reaches it and not this process. Wine now and
    // then fails to start a process under load; a few more tries tell that from a real fault.
    bool started = false;
    for (int attempt = 1; attempt <= 3 && !started; ++attempt)
    {
        started = CreateProcessW(program.getFullPathName().toWideCharPointer(), commandText.data(), nullptr,
                                 nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT | CREATE_NEW_PROCESS_GROUP,
                                 environment.data(), folder.getFullPathName().toWideCharPointer(), &startup,
                                 &process);
        if (!started)
        {
            std::cerr << "CreateProcess failed with error " << GetLastError() << " (try " << attempt << ")\n";
            juce::Thread::sleep(200);
        }
    }
    if (started)
    {
        if (stopAfterMs >= 0)
        {
            juce::Thread::sleep(stopAfterMs);
            if (stop == ToolStop::Kill)
                TerminateProcess(process.hProcess, 128 + 9);
            else
                GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, process.dwProcessId);
        }
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD exitCode = 0;
        if (GetExitCodeProcess(process.hProcess, &exitCode))
            exitStatus = static_cast<int>(exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    for (auto handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    return exitStatus;
}
} // namespace clitest
#endif
