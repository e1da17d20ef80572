/*
 * Shows a progress bar and turns Ctrl-C into a cancel for one running process. start clears the
 * interrupt flag, installs a handler that only sets that atomic flag, and starts a thread. Every
 * 100 ms the thread passes the first interrupt to the cancel callback and redraws the bar. finish
 * stops the thread, restores the saved handlers and, on a terminal, draws the final state and ends
 * the line. start and finish must come in pairs, because the saved handlers are globals of this
 * module.
 */
#include "cli/ProgressWatcher.h"

#include "midi/engine/MidiCommunicationProcess.h"

#include <atomic>
#include <csignal>

namespace cli
{
namespace
{
constexpr int kBarWidth = 30;
constexpr int kRefreshMs = 100;

std::atomic<bool> interrupted{false};

// The handler does only an atomic store; the cancel callback runs later on the watcher thread.
extern "C" void noteInterrupt(int)
{
    interrupted.store(true);
}

using SignalHandler = void (*)(int);
SignalHandler previousHandler = SIG_DFL;
#ifdef SIGBREAK
// A Windows console also interrupts with Ctrl-Break, the one event another process can send to
// a program started in a group of its own.
SignalHandler previousBreakHandler = SIG_DFL;
#endif
} // namespace

ProgressWatcher::ProgressWatcher(midi::MidiCommunicationProcess& processToWatch, Console& consoleToUse,
                                 std::function<void()> cancelProcess)
    : juce::Thread("qrvl progress"), process(processToWatch), console(consoleToUse),
      cancel(std::move(cancelProcess)), title(processToWatch.getTitle())
{
}

ProgressWatcher::~ProgressWatcher()
{
    stopThread(-1);
}

void ProgressWatcher::start()
{
    interrupted.store(false);
    previousHandler = std::signal(SIGINT, noteInterrupt);
#ifdef SIGBREAK
    previousBreakHandler = std::signal(SIGBREAK, noteInterrupt);
#endif
    startThread();
}

void ProgressWatcher::finish()
{
    stopThread(-1);
    std::signal(SIGINT, previousHandler);
#ifdef SIGBREAK
    std::signal(SIGBREAK, previousBreakHandler);
#endif
    if (console.isErrorTerminal())
    {
        draw();
        console.printErrorText("\n");
    }
}

void ProgressWatcher::run()
{
    while (!threadShouldExit())
    {
        // cancelSent makes repeated Ctrl-C presses call cancel only once for each watcher.
        if (interrupted.load() && !cancelSent)
        {
            cancelSent = true;
            cancel();
        }
        if (console.isErrorTerminal())
            draw();
        wait(kRefreshMs);
    }
}

void ProgressWatcher::draw()
{
    const auto progress = juce::jlimit(0.0f, 1.0f, process.getProgress());
    // Progress is clamped first, so 0.5 gives 15 of 30 marks and " 50%"; the leading CR redraws
    // the bar over the same line.
    const int filled = juce::roundToInt(progress * kBarWidth);
    juce::String line = "\r" + title + " [" + juce::String::repeatedString("#", filled) +
                        juce::String::repeatedString("-", kBarWidth - filled) + "] " +
                        juce::String(juce::roundToInt(progress * 100)).paddedLeft(' ', 3) + "%";
    console.printErrorText(line);
}
} // namespace cli
