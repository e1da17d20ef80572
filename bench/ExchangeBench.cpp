// Timings of the two longest exchanges, receive-all and write-all, against the virtual quarvel
// through the real port layer, engine and processes:
// - on an instant wire: wall time and CPU time of the whole process (all threads);
// - at the simulated 31,250 baud (320 microseconds a byte, both directions): the ratio of
//   wall time to the wire-time lower bound (every byte of the exchange after another) and
//   the CPU time as a share of the wall time. Targets: ratio <= 1.02, CPU <= 2 %.
// The wire-speed runs take about 18 seconds each; "Write all" with its backup first takes about
// one receive-all more.
#include "app/p40716/backup/BackupFolder.h"
#include "data/p40716/LibraryData.h"
#include "midi/CVTRMidi.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/p40716/VirtualQuarvelDevice.h"
#include "midi/p40716/process/GuardedWriteProcess.h"
#include "midi/p40716/process/MidiCommunicationManager.h"
#include "midi/virtual/RealTimeScheduler.h"
#include "midi/virtual/VirtualMidiService.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <juce_events/juce_events.h>

namespace
{
using p40716_data::LibraryData;

constexpr double kBytePeriodMicros = 320.0;

// Counts the bytes of the system-exclusive messages the program receives.
struct ReceivedBytes : CVTRMidiListener
{
    void sysExMessageReceived(CVTRMidi&, const CVTRMidiMessage& message) override
    {
        bytes += message.getLength();
    }
    std::atomic<juce::uint64> bytes{0};
};

// The virtual quarvel on a virtual service, with the program's MIDI side on the same service.
struct Bench
{
    explicit Bench(juce::int64 bytePeriodMicros)
    {
        auto& source = service.addSource("quarvel - MIDI OUT");
        auto& destination = service.addDestination("quarvel - MIDI IN");
        device = std::make_unique<p40716_midi::VirtualQuarvelDevice>(scheduler, source, destination);
        device->setBytePeriodMicros(bytePeriodMicros);
        deviceManager = std::make_unique<midi::MidiDeviceManager>(service, midi::MidiClock::getSystemClock());
        deviceManager->setFamilyCode(0x0144);
        deviceManager->setAutoScan(false);
        deviceManager->setInputPortName("quarvel - MIDI OUT");
        deviceManager->setOutputPortName("quarvel - MIDI IN");
        manager = std::make_unique<p40716_midi::MidiCommunicationManager>(*deviceManager);
        deviceManager->openPorts();
        deviceManager->getMidi().addListener(&received);
    }

    ~Bench()
    {
        manager.reset();
        deviceManager.reset();
        device.reset();
    }

    // Every byte that went over the wire in either direction since the last call.
    juce::uint64 takeWireBytes()
    {
        juce::uint64 sent = 0;
        for (const auto& message : device->getReceivedMessages())
            sent += message.getSize();
        device->clearReceivedMessages();
        return sent + received.bytes.exchange(0);
    }

    midi::RealTimeScheduler scheduler;
    midi::VirtualMidiService service;
    std::unique_ptr<p40716_midi::VirtualQuarvelDevice> device;
    std::unique_ptr<midi::MidiDeviceManager> deviceManager;
    std::unique_ptr<p40716_midi::MidiCommunicationManager> manager;
    ReceivedBytes received;
};

double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

using Exchange = int (*)(p40716_midi::MidiCommunicationManager&, LibraryData&);

int receiveAll(p40716_midi::MidiCommunicationManager& manager, LibraryData& library)
{
    return manager.receiveLibrary(library);
}

int writeAll(p40716_midi::MidiCommunicationManager& manager, LibraryData& library)
{
    return manager.writeLibrary(library);
}

// "Write all" as the application runs it with "Back up the quarvel before writing": the
// backup library is received and saved into a scratch folder first.
int writeAllBackedUp(p40716_midi::MidiCommunicationManager& manager, LibraryData& library)
{
    const juce::TemporaryFile scratch;
    p40716_application::BackupFolder backups(scratch.getFile());
    const auto process = manager.getFactory().createGuardedWriteProcess(
        p40716_data::DeviceMemoryItems::everything(), library, {&backups, false});
    const int result = manager.runProcess(*process);
    scratch.getFile().deleteRecursively();
    return result;
}

void runExchange(benchmark::State& state, Exchange exchange, juce::int64 bytePeriodMicros)
{
    Bench bench(bytePeriodMicros);
    LibraryData library;
    double wall = 0.0;
    double cpu = 0.0;
    double wireBound = 0.0;
    for (auto _ : state)
    {
        bench.takeWireBytes();
        const double cpuStart = processCpuSeconds();
        const double wallStart = juce::Time::getMillisecondCounterHiRes();
        if (exchange(*bench.manager, library) != 0)
            state.SkipWithError("the exchange failed");
        const double wallSeconds = (juce::Time::getMillisecondCounterHiRes() - wallStart) / 1000.0;
        const double cpuSeconds = processCpuSeconds() - cpuStart;
        state.SetIterationTime(wallSeconds);
        wall += wallSeconds;
        cpu += cpuSeconds;
        wireBound += static_cast<double>(bench.takeWireBytes()) * kBytePeriodMicros * 1e-6;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    if (bytePeriodMicros > 0)
    {
        state.counters["wire_bound_s"] = benchmark::Counter(wireBound, benchmark::Counter::kAvgIterations);
        state.counters["wall_to_wire"] = wall / wireBound;
    }
}

void receiveAllInstant(benchmark::State& state)
{
    runExchange(state, receiveAll, 0);
}

void writeAllInstant(benchmark::State& state)
{
    runExchange(state, writeAll, 0);
}

void receiveAllAtWireSpeed(benchmark::State& state)
{
    runExchange(state, receiveAll, static_cast<juce::int64>(kBytePeriodMicros));
}

void writeAllAtWireSpeed(benchmark::State& state)
{
    runExchange(state, writeAll, static_cast<juce::int64>(kBytePeriodMicros));
}
void writeAllBackedUpInstant(benchmark::State& state)
{
    runExchange(state, writeAllBackedUp, 0);
}

void writeAllBackedUpAtWireSpeed(benchmark::State& state)
{
    runExchange(state, writeAllBackedUp, static_cast<juce::int64>(kBytePeriodMicros));
}
} // namespace

BENCHMARK(receiveAllInstant)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(writeAllInstant)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(receiveAllAtWireSpeed)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(writeAllAtWireSpeed)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(writeAllBackedUpInstant)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(writeAllBackedUpAtWireSpeed)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Asynchronous updates of the processes need a message manager, as in the application.
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
