#pragma once

#include "file/p40716/LoadedFile.h"

#include <juce_core/juce_core.h>

#include <deque>
#include <functional>

namespace p40716_collection
{
class SoundCollection;
}

namespace p40716_application
{
// Hands the sound collection what the program sees, without asking: every receive from the
// synth and every backup before a write (dated snapshots of the synth's places), every library
// it saves, and the installed presets. The work runs in order on a thread of its own, which
// opens the store when first used, so start-up and the window never wait for it. What cannot be
// added is told through the reporter (on the feed's thread); the program goes on without it.
// Ending waits for what was handed over, up to a bound.
class CollectionFeed
{
public:
    using Reporter = std::function<void(const juce::String& problem)>;
    using Clock = std::function<juce::Time()>;

    explicit CollectionFeed(const juce::File& storeFile, Reporter reporter = {},
                            Clock clock = &juce::Time::getCurrentTime);
    ~CollectionFeed();

    // A receive, or what a write overwrote, as the synth held it now.
    void addSnapshot(p40716_file::LoadedFile places);
    // Programs of an open document, put in by the user (dragged from its list); the document is
    // named by its file's path, or by its title when it has no file.
    void addFromDocument(p40716_file::LoadedFile programs, const juce::String& documentName);
    // Files and folders, as `qrvl collection add` adds them (unchanged files are passed over).
    void addFiles(const juce::Array<juce::File>& paths);

    // Runs `question` on the feed's thread after everything handed over before it, with the
    // store, or with nullptr when the store cannot be opened.
    using Question = std::function<void(p40716_collection::SoundCollection* store)>;
    void ask(Question question);

    // Waits until everything handed over so far is in the store; false after `timeoutMs`.
    bool waitUntilDone(int timeoutMs);

    // The feed the program uses; none (nothing is added) until the application installs one.
    static CollectionFeed* installed();
    static void install(CollectionFeed* feed);

private:
    using Job = std::function<void(p40716_collection::SoundCollection*)>;
    class Worker;

    void post(Job job);
    void report(const juce::String& problem);

    const juce::File storeFile;
    const Reporter reporter;
    const Clock clock;
    std::unique_ptr<Worker> worker;
};
} // namespace p40716_application
