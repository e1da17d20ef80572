// Timings of the sound collection: adding 1,000 library files (100,000 programs, every one a
// sound of its own), adding them again unchanged, and searching and finding similar sounds
// among the 100,000 sounds. The files are made once, in a folder kept between runs
// (qrvl_collection_bench under the temporary folder). The largest resident memory of the
// process is reported with the add ("peakMiB").
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true for medians.
#include "collection/p40716/CollectionAdder.h"
#include "collection/p40716/CollectionQuestions.h"
#include "support/FilledCollection.h"
#include "support/SoundLibraries.h"

#include <benchmark/benchmark.h>

#if !JUCE_WINDOWS
#include <sys/resource.h>
#endif

namespace
{
using p40716_collection::CollectionAdder;
using p40716_collection::CollectionQuestions;
using p40716_collection::SearchQuery;
using p40716_collection::SoundCollection;
using p40716_collection::SoundIdentity;

using benchsupport::freshStore;
using benchsupport::libraryFolder;
constexpr int numFiles = benchsupport::numLibraryFiles;

// The store with the whole folder added, made once.
SoundCollection& filledStore()
{
    static SoundCollection store;
    static const bool opened = !store.open(benchsupport::filledStoreFile()).failed();
    juce::ignoreUnused(opened);
    return store;
}

double peakResidentMiB()
{
#if JUCE_WINDOWS
    return 0;
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
#endif
}

void addThousandLibraries(benchmark::State& state)
{
    libraryFolder();
    const auto before = peakResidentMiB();
    for (auto _ : state)
    {
        state.PauseTiming();
        SoundCollection store;
        store.open(freshStore("qrvl_collection_bench_add.sqlite"));
        state.ResumeTiming();
        const auto report = CollectionAdder(store).add({libraryFolder()});
        if (report.counts.occurrences != numFiles * 100)
            state.SkipWithError("not every program was added");
    }
    state.counters["peakMiB"] = peakResidentMiB();
    state.counters["peakBeforeMiB"] = before;
}

void addThousandLibrariesAgain(benchmark::State& state)
{
    auto& store = filledStore();
    for (auto _ : state)
    {
        const auto report = CollectionAdder(store).add({libraryFolder()});
        if (report.unchanged != numFiles)
            state.SkipWithError("a file was not found unchanged");
    }
}

void searchText(benchmark::State& state)
{
    CollectionQuestions questions(filledStore());
    SearchQuery query;
    query.text = "S512";
    for (auto _ : state)
        if (questions.search(query).size() != 100)
            state.SkipWithError("wrong number of sounds found");
}

// Letters typed into the collection window's field, as the window asks (its page of sounds):
// the first letter starts nearly every name, the second narrows it.
// Arg 0 is a letter that starts no word at all.
void searchTypedLettersAsTheWindowAsks(benchmark::State& state)
{
    CollectionQuestions questions(filledStore());
    SearchQuery query;
    query.text = state.range(0) == 0 ? "b" : state.range(0) == 1 ? "S" : "S5";
    query.limit = 200;
    const size_t expected = state.range(0) == 0 ? 0 : 200;
    for (auto _ : state)
        if (questions.search(query).size() != expected)
            state.SkipWithError("the window's page of sounds was not what the letters find");
}

void searchEverythingByName(benchmark::State& state)
{
    CollectionQuestions questions(filledStore());
    SearchQuery query;
    query.limit = 100;
    for (auto _ : state)
        benchmark::DoNotOptimize(questions.search(query));
}

void searchRecentByWave(benchmark::State& state)
{
    CollectionQuestions questions(filledStore());
    SearchQuery query;
    query.wave = 1;
    query.order = SearchQuery::Order::LastSeen;
    query.limit = 100;
    for (auto _ : state)
        benchmark::DoNotOptimize(questions.search(query));
}

const SoundIdentity::Sound& probeSound()
{
    static const auto sound = []
    {
        auto program = testsupport::soundLibrary(777).program(5);
        testsupport::changeSoundBytes(program, 2);
        return SoundIdentity::soundOf(program.getImage());
    }();
    return sound;
}

// Questions asked one after another of one questions object, as the window asks them.
void similarSounds(benchmark::State& state)
{
    CollectionQuestions questions(filledStore());
    questions.similar(probeSound(), 10);
    for (auto _ : state)
        if (questions.similar(probeSound(), 10).front().differingBytes != 2)
            state.SkipWithError("the near duplicate did not come first");
}

// The first question of a new questions object, as `qrvl collection similar` asks it.
void similarSoundsFirstQuestion(benchmark::State& state)
{
    filledStore();
    for (auto _ : state)
    {
        CollectionQuestions questions(filledStore());
        benchmark::DoNotOptimize(questions.similar(probeSound(), 10));
    }
}
// The duplicates view's second list: every pair 1 to 4 bytes apart among the 100,000 sounds
// (none in this collection: every sound is random).
void nearDuplicates(benchmark::State& state)
{
    CollectionQuestions questions(filledStore());
    for (auto _ : state)
        benchmark::DoNotOptimize(questions.nearDuplicates(500));
}
} // namespace

BENCHMARK(addThousandLibraries)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(addThousandLibrariesAgain)->Unit(benchmark::kMillisecond);
BENCHMARK(searchText)->Unit(benchmark::kMillisecond);
BENCHMARK(searchTypedLettersAsTheWindowAsks)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(searchEverythingByName)->Unit(benchmark::kMillisecond);
BENCHMARK(searchRecentByWave)->Unit(benchmark::kMillisecond);
BENCHMARK(similarSounds)->Unit(benchmark::kMillisecond);
BENCHMARK(similarSoundsFirstQuestion)->Unit(benchmark::kMillisecond);
BENCHMARK(nearDuplicates)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
