// Timings of the file operations a user waits for: saving and opening a library file, and
// loading 50 installed preset files as start-up and every preset import do.
// Run with --benchmark_repetitions=20 --benchmark_report_aggregates_only=true for medians.
#include "app/p40716/file/FileAccessProcessor.h"
#include "data/p40716/LibraryData.h"
#include "data/p40716/PresetData.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/LibraryFileWriter.h"
#include "file/p40716/PresetFileManager.h"
#include "file/p40716/PresetFileReader.h"
#include "file/p40716/PresetFileWriter.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

namespace
{
juce::File benchFolder()
{
    static const auto folder = []
    {
        auto f = juce::File::getSpecialLocation(juce::File::tempDirectory)
                     .getNonexistentChildFile("qrvl_bench_", {}, false);
        f.createDirectory();
        return f;
    }();
    return folder;
}

p40716_data::LibraryData namedLibrary()
{
    p40716_data::LibraryData library;
    for (int i = 0; i < p40716_data::LibraryData::numPrograms; ++i)
    {
        library.program(i).setName("Program " + juce::String(i));
        p40716_data::ProgramInformation information;
        information.setProgrammer("Bench");
        information.setComment("A comment of some length for program " + juce::String(i));
        library.program(i).setInformation(information);
    }
    return library;
}

void saveLibrary(benchmark::State& state)
{
    const auto library = namedLibrary();
    const auto target = benchFolder().getChildFile("bench.qrvllib");
    for (auto _ : state)
        benchmark::DoNotOptimize(p40716_file::LibraryFileWriter(library).write(target));
}

void openLibrary(benchmark::State& state)
{
    const auto target = benchFolder().getChildFile("bench.qrvllib");
    p40716_file::LibraryFileWriter(namedLibrary()).write(target);
    p40716_data::LibraryData library;
    for (auto _ : state)
        benchmark::DoNotOptimize(p40716_file::LibraryFileReader(library).read(target));
}

void loadFiftyPresets(benchmark::State& state)
{
    juce::Array<juce::File> files;
    for (int i = 0; i < 50; ++i)
    {
        p40716_data::PresetData preset;
        preset.getInformation().dataID = "Bench " + juce::String(i);
        files.add(benchFolder().getChildFile("preset" + juce::String(i) + ".iqrvlpreset"));
        p40716_file::PresetFileWriter(preset).write(files.getLast());
    }
    for (auto _ : state)
    {
        for (const auto& f : files)
        {
            p40716_data::PresetData preset;
            benchmark::DoNotOptimize(p40716_file::PresetFileReader(preset).read(f));
        }
    }
}
// Opening a library as the document: reading, replacing the edited library, clearing the undo
// history.
void openLibraryAsDocument(benchmark::State& state)
{
    const auto target = benchFolder().getChildFile("document.qrvllib");
    p40716_file::LibraryFileWriter(namedLibrary()).write(target);
    p40716_application::FileAccessProcessor processor(benchFolder().getChildFile("Unused Presets"));
    for (auto _ : state)
        benchmark::DoNotOptimize(processor.readLibrary(target));
}

// What start-up and every preset import do: 50 installed preset files, walked through the
// preset folder's index, read and copied into the preset library.
void loadFiftyInstalledPresets(benchmark::State& state)
{
    const auto presetFolder = benchFolder().getChildFile("Preset Data");
    p40716_file::PresetFileManager manager(presetFolder);
    for (int i = 0; i < 50; ++i)
    {
        p40716_data::PresetData preset;
        preset.getInformation().dataID = "Installed " + juce::String(i);
        const auto source = benchFolder().getChildFile("install.qrvlpreset");
        p40716_file::PresetFileWriter(preset).write(source);
        manager.importPresetFile(source);
    }
    p40716_application::FileAccessProcessor processor(presetFolder);
    for (auto _ : state)
        benchmark::DoNotOptimize(processor.loadPresetLibraries());
}
} // namespace

BENCHMARK(saveLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(openLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(loadFiftyPresets)->Unit(benchmark::kMillisecond);
BENCHMARK(openLibraryAsDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(loadFiftyInstalledPresets)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The document and preset operations notify through the message manager.
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchFolder().deleteRecursively();
    return 0;
}
