/*
 * Runs whole library and program exchanges against the virtual device with real threads and the
 * system clock, and checks that each side ends up holding the other side's images. The fixture
 * hands a real-time scheduler to an exchange rig. The communication manager drives the rig's
 * device manager for library-wide exchanges, while the rig's factory and run() drive a single
 * receive process directly. Faults set on the virtual device shape its replies, and a byte period
 * slows it to a simulated wire speed.
 */
#include "midi/p40716/process/MidiCommunicationManager.h"
#include "midi/p40716/process/ReceiveProgramProcess.h"
#include "midi/virtual/RealTimeScheduler.h"
#include "support/ExchangeRig.h"
#include "support/LibraryRecords.h"

#include <gtest/gtest.h>

// Whole exchanges as the application runs them: the virtual device answers on the real-time
// scheduler's thread, the port layer delivers on it, and the waits use the real clock.
namespace
{
using p40716_data::LibraryData;
using testsupport::imageOf;

class RealTimeExchange : public testing::Test
{
protected:
    midi::RealTimeScheduler scheduler;
    // Declared after the scheduler and before the manager because it holds the scheduler and the
    // manager holds its device manager. Members are built in declaration order and destroyed in
    // reverse.
    testsupport::ExchangeRig rig{scheduler, midi::MidiClock::getSystemClock()};
    p40716_midi::MidiCommunicationManager manager{*rig.deviceManager};
};

TEST_F(RealTimeExchange, ReceivesTheWholeLibrary)
{
    const auto deviceContents = rig.fillDevice(3);
    LibraryData library;

    EXPECT_EQ(manager.receiveLibrary(library), 0);

    for (int i = 0; i < LibraryData::numPrograms; ++i)
        EXPECT_EQ(imageOf(library.program(i)), imageOf(deviceContents.program(i))) << "program " << i;
    for (int i = 0; i < LibraryData::numScales; ++i)
        EXPECT_EQ(imageOf(library.scale(i)), imageOf(deviceContents.scale(i))) << "scale " << i;
    for (int i = 0; i < LibraryData::numOctaves; ++i)
        EXPECT_EQ(imageOf(library.octave(i)), imageOf(deviceContents.octave(i))) << "octave " << i;
}

TEST_F(RealTimeExchange, WritesTheWholeLibrary)
{
    auto library = testsupport::distinctLibrary(4);

    EXPECT_EQ(manager.writeLibrary(library), 0);

    const auto written = rig.readDevice();
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        EXPECT_EQ(imageOf(written.program(i)), imageOf(library.program(i))) << "program " << i;
    for (int i = 0; i < LibraryData::numScales; ++i)
        EXPECT_EQ(imageOf(written.scale(i)), imageOf(library.scale(i))) << "scale " << i;
    for (int i = 0; i < LibraryData::numOctaves; ++i)
        EXPECT_EQ(imageOf(written.octave(i)), imageOf(library.octave(i))) << "octave " << i;
}

TEST_F(RealTimeExchange, SelectedProgramsGoBothWays)
{
    rig.fillDevice(5);
    LibraryData received;
    EXPECT_EQ(manager.receiveSelectedPrograms({3, 80}, received), 0);
    EXPECT_EQ(imageOf(received.program(80)), imageOf(rig.device->getProgram(80)));

    auto library = testsupport::distinctLibrary(6);
    EXPECT_EQ(manager.writeSelectedPrograms({10}, library), 0);
    EXPECT_EQ(imageOf(rig.device->getProgram(10)), imageOf(library.program(10)));
}

TEST_F(RealTimeExchange, ProgramDumpsSplitAcrossPacketsWithClockBytesArriveWhole)
{
    rig.fillDevice(7);
    p40716_midi::VirtualDeviceFault fault;
    // The dump reply arrives in pieces cut at these byte offsets, including a one-byte piece
    // between 100 and 101, and clock bytes are slipped in at 50 and 300. The image still matching
    // shows that the clock bytes are left out and the pieces are joined.
    fault.splitReplyAt = {1, 100, 101, 400};
    fault.clockBytesAt = {50, 300};
    rig.device->setFault(p40716_midi::DeviceRequest::ProgramDumpRequest, fault);
    p40716_data::ProgramData program;
    auto process = rig.factory->createReceiveProgramProcess(12, program);

    EXPECT_EQ(rig.run(*process), 0);
    EXPECT_EQ(imageOf(program), imageOf(rig.device->getProgram(12)));
}

TEST_F(RealTimeExchange, AtTheSimulatedWireSpeedAnExchangeTakesAtLeastItsWireTime)
{
    rig.fillDevice(8);
    rig.device->setBytePeriodMicros(320);
    p40716_data::ProgramData program;
    auto process = rig.factory->createReceiveProgramProcess(1, program);

    const double start = juce::Time::getMillisecondCounterHiRes();
    EXPECT_EQ(rig.run(*process), 0);
    // At 320 µs a byte, the four messages of 553 bytes need at least 176.96 ms; the check allows 1
    // ms less.
    const double elapsed = juce::Time::getMillisecondCounterHiRes() - start;

    // Identity request and reply, program request and dump: 6 + 15 + 10 + 522 bytes.
    EXPECT_GE(elapsed, (6 + 15 + 10 + 522) * 0.320 - 1.0);
    EXPECT_EQ(imageOf(program), imageOf(rig.device->getProgram(1)));
}
} // namespace
