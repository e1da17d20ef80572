/*
 * Runs many exchanges through an ExchangeRig whose virtual device sits behind a FlakyLink, on
 * simulated time. SoakRun builds the rig for one seed. Each call to exchange picks a receive or a
 * guarded write from the exchange number, runs it, and checks every place of the device's memory
 * against the device, the data from before the exchange and the backup that was kept. It counts
 * the differing bytes under WrongPlace in SoakFigures and compares the time taken with a bound.
 * The tests add up these figures over seeds and print them, show that a seed repeats its run,
 * compare success with and without step retries, and measure what one retry costs.
 */
#include "data/p40716/DeviceMemoryItems.h"
#include "midi/engine/MidiCommunicationProcess.h"
#include "midi/p40716/FlakyLink.h"
#include "midi/p40716/process/GuardedWriteProcess.h"
#include "midi/p40716/process/MidiCommunicationProcessFactory.h"
#include "midi/p40716/process/ReceiveLibraryProcess.h"
#include "midi/p40716/process/ReceiveProgramProcess.h"
#include "midi/p40716/process/ReceiveSelectedProgramProcess.h"
#include "midi/p40716/process/ReceiveTuneOctProcess.h"
#include "midi/p40716/process/ReceiveTuneScaleProcess.h"
#include "midi/p40716/process/WriteBackupKeeper.h"
#include "support/ExchangeRig.h"
#include "support/LibraryRecords.h"
#include "support/SimulatedTime.h"

#include <array>
#include <gtest/gtest.h>
#include <iostream>

// Exchanges of every kind against a virtual quarvel behind a flaky link, on simulated time at
// MIDI's 31,250 baud, over many seeds: a success is byte for byte what the device holds, a
// failure leaves nothing in a place it was not meant for (a receive's places hold the device's
// data or nothing, a write leaves a complete backup and every place old or new), and every run
// ends within its bound of time-outs. QRVL_SOAK_EXCHANGES and QRVL_SOAK_SEEDS make the long run
// (scripts/soak.sh); QRVL_SOAK_RATE the chance of a fault per message.
namespace
{
using namespace p40716_midi;
using p40716_data::DeviceMemoryItems;
using p40716_data::LibraryData;
using testsupport::imageOf;
namespace Code = midi::MidiCommunicationErrorCode;

// An unset or empty variable gives the fallback; any other text gives whatever getIntValue parses
// from it, which is 0 when it holds no number.
int environmentInt(const char* name, int fallback)
{
    const auto value = juce::SystemStats::getEnvironmentVariable(name, {});
    return value.isEmpty() ? fallback : value.getIntValue();
}

double environmentDouble(const char* name, double fallback)
{
    const auto value = juce::SystemStats::getEnvironmentVariable(name, {});
    return value.isEmpty() ? fallback : value.getDoubleValue();
}

// Keeps the backup a guarded write hands over.
class KeptBackup : public WriteBackupKeeper
{
public:
    // Copies both arguments and counts the calls; write() treats exactly one call as a backup
    // made. It always returns ok, so a backup never stops a write.
    juce::Result keepBackup(const DeviceMemoryItems& items, const LibraryData& overwritten) override
    {
        keptItems = items;
        kept = overwritten;
        ++count;
        return juce::Result::ok();
    }

    DeviceMemoryItems keptItems;
    LibraryData kept;
    int count = 0;
};

// A difference in size counts as that many wrong bytes, and the shared prefix is then compared
// byte by byte. For example, sizes 10 and 8 with one differing byte among the first 8 give 2 + 1 =
// 3.
int differingBytes(const juce::MemoryBlock& a, const juce::MemoryBlock& b)
{
    int count = std::abs(static_cast<int>(a.getSize()) - static_cast<int>(b.getSize()));
    for (size_t i = 0; i < std::min(a.getSize(), b.getSize()); ++i)
        count += a[i] != b[i] ? 1 : 0;
    return count;
}

// The image of one place of a library.
juce::MemoryBlock placeImage(const LibraryData& library, DeviceMemoryItems::Kind kind, int index)
{
    // Only scale and octave places have their own image; programs and everything fall through to
    // the program image.
    switch (kind)
    {
    case DeviceMemoryItems::Kind::scale:
        return imageOf(library.scale(index));
    case DeviceMemoryItems::Kind::octave:
        return imageOf(library.octave(index));
    case DeviceMemoryItems::Kind::programs:
    case DeviceMemoryItems::Kind::everything:
        break;
    }
    return imageOf(library.program(index));
}

struct SoakPlace
{
    DeviceMemoryItems::Kind kind;
    int index;
};

// Places come in a fixed order: programs, then scales, then octaves. allPlaces lists every place,
// so each check covers the whole device and not only the items asked for.
std::vector<SoakPlace> placesOf(const DeviceMemoryItems& items)
{
    std::vector<SoakPlace> places;
    for (int n : items.programs)
        places.push_back({DeviceMemoryItems::Kind::programs, n});
    for (int n : items.scales)
        places.push_back({DeviceMemoryItems::Kind::scale, n});
    for (int n : items.octaves)
        places.push_back({DeviceMemoryItems::Kind::octave, n});
    return places;
}

std::vector<SoakPlace> allPlaces()
{
    return placesOf(DeviceMemoryItems::everything());
}

bool contains(const std::vector<SoakPlace>& places, const SoakPlace& place)
{
    return std::any_of(places.begin(), places.end(),
                       [&](const SoakPlace& p) { return p.kind == place.kind && p.index == place.index; });
}

// Where a wrong byte was found: in the library a receive filled, on the device after a write,
// or in the backup a write kept.
enum class WrongPlace
{
    document,
    device,
    backup
};
// Must equal the number of WrongPlace values, because those values index WrongBytes.
constexpr size_t kNumWrongPlaces = 3;
using WrongBytes = std::array<int, kNumWrongPlaces>;

struct SoakFigures
{
    int exchanges = 0;
    int seeds = 0;
    double rate = 0.0;
    int successes = 0;
    int failures = 0;
    WrongBytes wrongBytes{};
    int runsOverBound = 0;
    int retries = 0;
    int notAnswers = 0;
    std::array<int, FlakyLink::kNumFaults> faults{};
    juce::int64 simulatedMs = 0;
    double realMs = 0.0;

    int wrongBytesInAll() const { return wrongBytes[0] + wrongBytes[1] + wrongBytes[2]; }

    int faultsInAll() const
    {
        int all = 0;
        for (int count : faults)
            all += count;
        return all;
    }

    void print(std::ostream& out) const
    {
        out << "flaky link soak: " << exchanges << " exchanges over " << seeds << " seeds (1 to " << seeds
            << "), fault rate " << rate * 100 << " % a message; " << successes << " succeeded, " << failures
            << " failed\n  wrong bytes: in received documents "
            << wrongBytes[static_cast<size_t>(WrongPlace::document)] << ", on the synth "
            << wrongBytes[static_cast<size_t>(WrongPlace::device)] << ", in backups "
            << wrongBytes[static_cast<size_t>(WrongPlace::backup)] << "; runs over their bound "
            << runsOverBound << "\n  retries " << retries << "; messages set aside " << notAnswers
            << "; simulated time " << simulatedMs / 1000 << " s; real time " << juce::roundToInt(realMs)
            << " ms\n  faults injected (" << faultsInAll() << "):";
        for (int f = 0; f < FlakyLink::kNumFaults; ++f)
            out << (f == 0 ? " " : ", ") << FlakyLink::nameOf(static_cast<FlakyLink::Fault>(f)) << " "
                << faults[static_cast<size_t>(f)];
        out << "\n";
    }
};

// One seed's device, link and program, exchanging again and again.
class SoakRun
{
public:
    // Set on every rig, so the bytes' time on the wire is part of the simulated time.
    static constexpr juce::int64 kBytePeriodMicros = VirtualQuarvelDevice::kMidiBytePeriodMicros;
    // What one attempt of a step can take at most: its time-out, the sender's wait and both
    // messages on the wire (the longest, a program dump, is 522 bytes).
    static constexpr juce::int64 kAttemptBoundMs = 5000 + 500 + 2 * 522 * kBytePeriodMicros / 1000 + 1;

    // The seed sets the device's contents, the link's faults and the Random that draws items and
    // write contents, so one seed repeats the same run.
    SoakRun(juce::uint32 seed, double rate, int retries) : random(static_cast<juce::int64>(seed))
    {
        rig.device->setBytePeriodMicros(kBytePeriodMicros);
        rig.fillDevice(static_cast<int>(seed));
        rig.device->setFlakyLink(std::make_unique<FlakyLink>(seed, rate));
        rig.deviceManager->setStepRetries(retries);
    }

    // Runs exchange number `n` (its kind follows from n) and adds to the figures.
    void exchange(int n, SoakFigures& figures)
    {
        // Clears what the device has received and takes a snapshot of the device, the old contents
        // that a write is checked against.
        rig.device->clearReceivedMessages();
        const auto before = rig.readDevice();
        const auto start = time.getMillisecondCounter();
        int steps = 0;
        bool succeeded = false;
        WrongBytes wrong{};
        // n % 8 picks the kind: 0 to 3 receive everything, a random program list, a user scale or
        // a user octave, and 4 to 7 write the same kinds. Verify is on only when n % 16 is 4 to 7,
        // so every other write of each kind verifies; for example, n = 4 verifies and n = 12 does
        // not.
        switch (n % 8)
        {
        case 0:
            succeeded = receive(DeviceMemoryItems::everything(), steps, wrong);
            break;
        case 1:
            succeeded = receive(DeviceMemoryItems::programList(randomPrograms()), steps, wrong);
            break;
        case 2:
            succeeded = receive(DeviceMemoryItems::userScale(random.nextInt(6)), steps, wrong);
            break;
        case 3:
            succeeded = receive(DeviceMemoryItems::userOctave(random.nextInt(6)), steps, wrong);
            break;
        case 4:
            succeeded = write(DeviceMemoryItems::everything(), before, n % 16 == 4, steps, wrong);
            break;
        case 5:
            succeeded =
                write(DeviceMemoryItems::programList(randomPrograms()), before, n % 16 == 5, steps, wrong);
            break;
        case 6:
            succeeded =
                write(DeviceMemoryItems::userScale(random.nextInt(6)), before, n % 16 == 6, steps, wrong);
            break;
        default:
            succeeded =
                write(DeviceMemoryItems::userOctave(random.nextInt(6)), before, n % 16 == 7, steps, wrong);
            break;
        }
        const juce::int64 elapsed = time.getMillisecondCounter() - start;
        const int attempts = rig.deviceManager->getStepRetries() + 1;
        // The bound allows one step more than the count and every attempt of each step; for
        // example, 3 steps with 2 retries give 4 * 3 * kAttemptBoundMs.
        const juce::int64 bound = (1 + steps) * attempts * kAttemptBoundMs;

        ++figures.exchanges;
        (succeeded ? figures.successes : figures.failures) += 1;
        for (size_t place = 0; place < kNumWrongPlaces; ++place)
            figures.wrongBytes[place] += wrong[place];
        figures.runsOverBound += elapsed > bound ? 1 : 0;
        figures.simulatedMs += elapsed;
        EXPECT_EQ(wrong, WrongBytes{}) << "exchange " << n;
        EXPECT_LE(elapsed, bound) << "exchange " << n << " of " << steps << " steps";
    }

    // Adds the link's fault counts and the device manager's retry and set-aside counters. These
    // are running totals for the whole run, so they are added once, after its last exchange.
    void addTotals(SoakFigures& figures) const
    {
        for (int f = 0; f < FlakyLink::kNumFaults; ++f)
            figures.faults[static_cast<size_t>(f)] +=
                rig.device->getFlakyLink()->getCount(static_cast<FlakyLink::Fault>(f));
        figures.retries += rig.deviceManager->getLinkCounters().retries.load();
        figures.notAnswers += rig.deviceManager->getLinkCounters().notAnswers.load();
    }

    // One receive-all of the library: true when it succeeded.
    bool receiveAll()
    {
        int steps = 0;
        WrongBytes wrong{};
        const bool succeeded = receive(DeviceMemoryItems::everything(), steps, wrong);
        EXPECT_EQ(wrong, WrongBytes{});
        return succeeded;
    }

    juce::int64 now() const { return time.nowMicros(); }
    int retries() const { return rig.deviceManager->getLinkCounters().retries.load(); }

private:
    // Draws 1 to 8 numbers and drops repeats, so the list may be shorter than the count drawn but
    // always holds at least one number.
    std::vector<int> randomPrograms()
    {
        std::vector<int> numbers;
        for (int count = 1 + random.nextInt(8); count > 0; --count)
        {
            const int number = random.nextInt(LibraryData::numPrograms);
            if (std::find(numbers.begin(), numbers.end(), number) == numbers.end())
                numbers.push_back(number);
        }
        return numbers;
    }

    // Receives the items into a fresh library, as the commands do, and checks every place.
    bool receive(const DeviceMemoryItems& items, int& steps, WrongBytes& wrong)
    {
        // Stays default-constructed, so it gives the image of a place that nothing has written.
        const LibraryData initial;
        LibraryData received;
        std::unique_ptr<midi::MidiCommunicationProcess> process;
        p40716_data::TuneScaleData scale;
        p40716_data::TuneOctData octave;
        // Scale and octave receives fill a separate data item, which is copied into the library
        // after the run so that every place is checked the same way.
        if (items.kind == DeviceMemoryItems::Kind::everything)
            process = rig.factory->createReceiveLibraryProcess(received);
        else if (items.kind == DeviceMemoryItems::Kind::programs)
            process = rig.factory->createReceiveSelectedProgramProcess(items.programs, received);
        else if (items.kind == DeviceMemoryItems::Kind::scale)
            process = rig.factory->createReceiveTuneScaleProcess(items.scales[0], scale);
        else
            process = rig.factory->createReceiveTuneOctProcess(items.octaves[0], octave);
        // One step for each item received.
        steps = items.count();

        // rig.run gives 0 on success.
        const bool succeeded = rig.run(*process) == 0;
        if (items.kind == DeviceMemoryItems::Kind::scale)
            received.scale(items.scales[0]).assign(scale);
        if (items.kind == DeviceMemoryItems::Kind::octave)
            received.octave(items.octaves[0]).assign(octave);

        const auto device = rig.readDevice();
        const auto asked = placesOf(items);
        auto& inDocument = wrong[static_cast<size_t>(WrongPlace::document)];
        for (const auto& place : allPlaces())
        {
            const auto got = placeImage(received, place.kind, place.index);
            const auto held = placeImage(device, place.kind, place.index);
            const auto untouched = placeImage(initial, place.kind, place.index);
            // A place that was asked for, in a receive that succeeded, must equal the device. Any
            // other place must either stay untouched or, if it was asked for, equal the device;
            // anything else is counted by how it differs from untouched.
            if (succeeded && contains(asked, place))
                inDocument += differingBytes(got, held); // a success is what the device holds
            else if (got != untouched && (!contains(asked, place) || got != held))
                inDocument += differingBytes(got, untouched); // nothing lands where it was not meant to
        }
        return succeeded;
    }

    // A guarded write of the items from a library of new contents, backup always, verify when
    // asked; checks the device and the backup.
    bool write(const DeviceMemoryItems& items, const LibraryData& before, bool verify, int& steps,
               WrongBytes& wrong)
    {
        // The new contents come from a number drawn from the run's Random, so they follow from the
        // seed.
        const auto source = testsupport::distinctLibrary(1000 + random.nextInt(100000));
        KeptBackup backup;
        auto process = rig.factory->createGuardedWriteProcess(items, source, {&backup, verify});
        // Each item takes 2 steps, or 3 when verifying; for example, 4 items with verify give 12
        // steps.
        steps = items.count() * (verify ? 3 : 2);

        // Any nonzero result from the run becomes -1.
        const int result = rig.run(*process) == 0 ? Code::NoError : -1;
        const bool succeeded = result == Code::NoError;
        const auto device = rig.readDevice();
        const auto written = placesOf(items);
        const bool backedUp = backup.count == 1;
        auto& onDevice = wrong[static_cast<size_t>(WrongPlace::device)];
        auto& inBackup = wrong[static_cast<size_t>(WrongPlace::backup)];
        for (const auto& place : allPlaces())
        {
            const auto now = placeImage(device, place.kind, place.index);
            const auto old = placeImage(before, place.kind, place.index);
            const auto wanted = placeImage(source, place.kind, place.index);
            // A place that was not written, or any place at all when no single backup was kept,
            // must still hold its old bytes.
            if (!contains(written, place) || !backedUp)
                onDevice += differingBytes(now, old); // untouched: nothing written without a backup
            else if (succeeded)
                onDevice += differingBytes(now, wanted);
            else if (now != old && now != wanted)
                onDevice += differingBytes(now, wanted);
            // The backup must hold the old bytes of every place that was written.
            if (backedUp && contains(written, place))
                inBackup += differingBytes(placeImage(backup.kept, place.kind, place.index), old);
        }
        return succeeded;
    }

    // time is declared before rig, so it is already built when rig is constructed from it.
    testsupport::SimulatedTime time;
    testsupport::ExchangeRig rig{time, time};
    juce::Random random;
};

TEST(FlakyLinkSoak, EveryExchangeIsExactOrHarmless)
{
    const int exchanges = environmentInt("QRVL_SOAK_EXCHANGES", 240);
    // With at least one seed, the division and modulo that share out the exchanges are always
    // defined.
    const int seeds = juce::jmax(1, environmentInt("QRVL_SOAK_SEEDS", 12));
    const double rate = environmentDouble("QRVL_SOAK_RATE", 0.02);
    SoakFigures figures;
    figures.seeds = seeds;
    figures.rate = rate;
    const double realStart = juce::Time::getMillisecondCounterHiRes();
    for (int seed = 1; seed <= seeds; ++seed)
    {
        SoakRun run(static_cast<juce::uint32>(seed), rate, midi::MidiDeviceManager::defaultStepRetries);
        // Shares the exchanges out evenly, with one extra for each of the first exchanges % seeds
        // seeds. For example, 250 over 12 gives 21 each to seeds 1 to 10 and 20 each to seeds 11
        // and 12.
        const int share = exchanges / seeds + (seed <= exchanges % seeds ? 1 : 0);
        for (int n = 0; n < share; ++n)
            run.exchange(n, figures);
        run.addTotals(figures);
    }
    figures.realMs = juce::Time::getMillisecondCounterHiRes() - realStart;
    figures.print(std::cout);

    EXPECT_EQ(figures.wrongBytesInAll(), 0);
    EXPECT_EQ(figures.runsOverBound, 0);
    EXPECT_EQ(figures.exchanges, exchanges);
    // Without injected faults, having zero wrong bytes would prove nothing about the flaky link.
    EXPECT_GT(figures.faultsInAll(), 0) << "the link injected nothing";
    EXPECT_GT(figures.successes, 0);
}

// The same seed gives the same run: the faults drawn and their outcome.
TEST(FlakyLinkSoak, ASeedRepeatsItsRun)
{
    // Each call builds a fresh run from seed 7, so the two calls compare two separate runs.
    auto runOnce = []
    {
        SoakFigures figures;
        SoakRun run(7, 0.05, 3);
        for (int n = 0; n < 8; ++n)
            run.exchange(n, figures);
        run.addTotals(figures);
        return std::make_tuple(figures.successes, figures.faults, figures.simulatedMs, figures.retries);
    };
    EXPECT_EQ(runOnce(), runOnce());
}

// What retries buy: the share of whole-library receives that succeed at a fault rate of 1 %
// per message, without retries and with three; and what a retry costs in time.
TEST(FlakyLinkSoak, RetriesRaiseTheShareOfCompleteReceives)
{
    const int runs = environmentInt("QRVL_SOAK_RECEIVES", 40);
    const double rate = environmentDouble("QRVL_SOAK_RECEIVE_RATE", 0.01);
    int succeeded[2] = {0, 0};
    juce::int64 micros[2] = {0, 0};
    int retried[2] = {0, 0};
    const int retries[2] = {0, midi::MidiDeviceManager::defaultStepRetries};
    // Both passes use the same seeds, so their results differ only by the number of retries
    // allowed.
    for (int which = 0; which < 2; ++which)
        for (int seed = 1; seed <= runs; ++seed)
        {
            SoakRun run(static_cast<juce::uint32>(seed), rate, retries[which]);
            const auto start = run.now();
            if (run.receiveAll())
            {
                ++succeeded[which];
                // Only successful receives add to the time, which gives the mean time of a
                // success.
                micros[which] += run.now() - start;
            }
            retried[which] += run.retries();
        }
    std::cout << "receive all at " << rate * 100 << " % faults per message, " << runs
              << " runs each (seeds 1 to " << runs << "): without retries " << succeeded[0] << " succeeded ("
              << 100.0 * succeeded[0] / runs << " %), with " << retries[1] << " retries " << succeeded[1]
              << " (" << 100.0 * succeeded[1] / runs << " %, " << retried[1]
              << " retries in all); a successful receive took "
              << micros[0] / juce::jmax(1, succeeded[0]) / 1000 << " ms without retries, "
              << micros[1] / juce::jmax(1, succeeded[1]) / 1000 << " ms with (simulated, mean)\n";
    EXPECT_GE(succeeded[1], succeeded[0]);
    EXPECT_GT(succeeded[1], runs / 2);
}

// What a retry costs at 31,250 baud: the time-out of the step when nothing came, the wire time
// of the messages when a broken answer came.
TEST(FlakyLinkSoak, ARetryCostsItsTimeOutOrItsWireTime)
{
    struct Timing
    {
        const char* what;
        VirtualDeviceFault fault;
        juce::int64 micros = 0;
    };
    // No reply for one answer, counted through remainingAnswers.
    VirtualDeviceFault silent;
    silent.noReply = true;
    silent.remainingAnswers = 1;
    VirtualDeviceFault broken;
    // A reply cut to 300 bytes, for one answer.
    broken.truncateReplyTo = 300;
    broken.remainingAnswers = 1;
    // The first row has a default-constructed fault and gives the baseline that the other two rows
    // are measured against.
    Timing timings[] = {{"answered at once", {}}, {"one time-out", silent}, {"one broken answer", broken}};
    for (auto& timing : timings)
    {
        testsupport::SimulatedTime time;
        testsupport::ExchangeRig rig{time, time};
        rig.device->setBytePeriodMicros(VirtualQuarvelDevice::kMidiBytePeriodMicros);
        rig.fillDevice(3);
        // The fault applies only to program dump requests.
        rig.device->setFault(DeviceRequest::ProgramDumpRequest, timing.fault);
        p40716_data::ProgramData program;
        auto process = rig.factory->createReceiveProgramProcess(12, program);
        const auto start = time.nowMicros();
        EXPECT_EQ(rig.run(*process), 0) << timing.what;
        timing.micros = time.nowMicros() - start;
    }
    std::cout << "receive one program at 31,250 baud: " << timings[0].micros / 1000.0 << " ms; a retry after "
              << "no answer adds " << (timings[1].micros - timings[0].micros) / 1000.0
              << " ms, after a broken answer " << (timings[2].micros - timings[0].micros) / 1000.0 << " ms\n";
    EXPECT_GE(timings[1].micros - timings[0].micros, 5000000) << "a silent step waits out its time-out";
    EXPECT_LT(timings[2].micros - timings[0].micros, 1000000) << "a broken answer is asked again at once";
}
} // namespace
