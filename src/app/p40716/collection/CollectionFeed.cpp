/*
 * Runs every addition to the sound collection, and every question about it, on one worker thread
 * in the order posted. Each public call wraps its work in a job and queues it. The worker opens
 * the store at its first job and hands each job that store, or nullptr while the store cannot be
 * opened. Failures become localized messages that go to the reporter on that thread. Destruction
 * ends the worker, which first drains what is queued, for up to ten seconds.
 */
#include "app/p40716/collection/CollectionFeed.h"

#include "app/text/LocalizedText.h"
#include "collection/p40716/CollectionAdder.h"

#include <atomic>

namespace p40716_application
{
namespace
{
// The feed the application installs; it is atomic, so a read from another thread is not a data
// race with the install.
std::atomic<CollectionFeed*> installedFeed{nullptr};

// How long ending waits for the jobs still queued: a receive's snapshot takes milliseconds; a
// large folder may be cut short, and is found unchanged up to where it stopped next time.
constexpr int endingWaitMs = 10000;
} // namespace

// One thread that runs the jobs in the order they came, with the store it opened at its first.
class CollectionFeed::Worker : public juce::Thread
{
public:
    explicit Worker(CollectionFeed& ownerToUse) : juce::Thread("Sound collection"), owner(ownerToUse) {}

    // Asks the thread to end and wakes it. run still empties the queue before it returns, and
    // stopThread waits up to endingWaitMs for that.
    ~Worker() override
    {
        signalThreadShouldExit();
        wake.signal();
        stopThread(endingWaitMs);
    }

    // Counts each job as posted under the lock, so waitUntilDone can compare that count with the
    // jobs finished.
    void post(Job job)
    {
        {
            const juce::ScopedLock scope(lock);
            jobs.push_back(std::move(job));
            ++posted;
        }
        wake.signal();
    }

    // Returns true once every job posted so far has finished, including jobs posted while it
    // waits. The 20 ms bound on each wait makes it recheck the counters and the clock even when no
    // done signal comes.
    bool waitUntilDone(int timeoutMs)
    {
        const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
        for (;;)
        {
            {
                const juce::ScopedLock scope(lock);
                if (finished == posted)
                    return true;
            }
            if (juce::Time::getMillisecondCounter() >= until)
                return false;
            done.wait(20);
        }
    }

    void run() override
    {
        for (;;)
        {
            Job job;
            {
                const juce::ScopedLock scope(lock);
                if (!jobs.empty())
                {
                    job = std::move(jobs.front());
                    jobs.pop_front();
                }
            }
            if (!job)
            {
                // The queue is drained before the thread ends.
                if (threadShouldExit())
                    return;
                // If post signals between the empty check and this wait, the event stays set, so
                // the wait returns at once and no job is missed.
                wake.wait(-1);
                continue;
            }
            // The store is opened, or tried again, before every job; while opening fails, each job
            // sees nullptr.
            job(openStore() ? &store : nullptr);
            {
                const juce::ScopedLock scope(lock);
                ++finished;
            }
            done.signal();
        }
    }

private:
    // Opens the store at the first job; a store that cannot be opened is tried again at the
    // next one (the disk may have been full, the folder missing).
    bool openStore()
    {
        if (opened)
            return true;
        const auto result = store.open(owner.storeFile);
        const auto& notice = store.getNotice();
        // A file set aside while opening is reported even when the open then succeeds.
        if (notice.setAside != juce::File())
            owner.report(
                localizedText("CollectionSetAside").replace("%1", notice.setAside.getFullPathName()));
        if (result.failed())
        {
            owner.report(localizedText("CollectionCannotOpen")
                             .replace("%1", owner.storeFile.getFullPathName() +
                                                (result.detail.isNotEmpty() ? ": " + result.detail : "")));
            return false;
        }
        opened = true;
        return true;
    }

    CollectionFeed& owner;
    p40716_collection::SoundCollection store;
    bool opened = false;
    juce::CriticalSection lock;
    std::deque<Job> jobs;
    // Guarded by lock. finished equal to posted means the queue is empty and no job is running.
    juce::int64 posted = 0, finished = 0;
    juce::WaitableEvent wake, done;
};

// storeFile, reporter and clock are declared before worker, so they are set when the worker starts
// and reads them.
CollectionFeed::CollectionFeed(const juce::File& storeFileToUse, Reporter reporterToUse, Clock clockToUse)
    : storeFile(storeFileToUse), reporter(std::move(reporterToUse)), clock(std::move(clockToUse)),
      worker(std::make_unique<Worker>(*this))
{
    worker->startThread();
}

CollectionFeed::~CollectionFeed()
{
    // The worker ends first, so jobs still draining can use reporter and clock.
    worker.reset();
}

void CollectionFeed::addSnapshot(p40716_file::LoadedFile places)
{
    if (places.programs.empty() && places.scales.empty() && places.octaves.empty())
        return;
    // clock() is read here, on the posting thread, so the snapshot is dated when it was handed
    // over, not when the worker reaches it.
    post(
        [this, places = std::move(places), when = clock()](p40716_collection::SoundCollection* store)
        {
            if (store == nullptr)
                return;
            p40716_collection::AddCounts counts;
            const auto result = p40716_collection::CollectionAdder(*store).addReceived(places, when, counts);
            if (result.failed())
                report(localizedText("CollectionNotAdded").replace("%1", result.detail));
        });
}

void CollectionFeed::addFromDocument(p40716_file::LoadedFile programs, const juce::String& documentName)
{
    if (programs.programs.empty())
        return;
    post(
        [this, programs = std::move(programs), documentName,
         when = clock()](p40716_collection::SoundCollection* store)
        {
            if (store == nullptr)
                return;
            p40716_collection::AddCounts counts;
            const auto result = p40716_collection::CollectionAdder(*store).addFromDocument(
                programs, documentName, when, counts);
            if (result.failed())
                report(localizedText("CollectionNotAdded").replace("%1", result.detail));
        });
}

void CollectionFeed::addFiles(const juce::Array<juce::File>& paths)
{
    if (paths.isEmpty())
        return;
    post(
        [this, paths](p40716_collection::SoundCollection* store)
        {
            if (store == nullptr)
                return;
            // One reading thread: the feed works beside the program, never in its way.
            const auto added = p40716_collection::CollectionAdder(*store, 1, clock).add(paths);
            if (added.failure.failed())
                report(localizedText("CollectionNotAdded").replace("%1", added.failure.detail));
        });
}

// Questions share the job queue, so a question runs only after every add posted before it.
void CollectionFeed::ask(Question question)
{
    post(std::move(question));
}

bool CollectionFeed::waitUntilDone(int timeoutMs)
{
    return worker->waitUntilDone(timeoutMs);
}

void CollectionFeed::post(Job job)
{
    worker->post(std::move(job));
}

void CollectionFeed::report(const juce::String& problem)
{
    if (reporter)
        reporter(problem);
}

CollectionFeed* CollectionFeed::installed()
{
    return installedFeed.load();
}

void CollectionFeed::install(CollectionFeed* feed)
{
    installedFeed.store(feed);
}
} // namespace p40716_application
