/*
 * Builds a complete MIDI stack for exchange tests over a virtual MIDI service. The constructor
 * wires a virtual device to one source and destination port pair and points a device manager at
 * those ports by name; the runner and the process factory both work through that manager. Tests
 * fill the device with fillDevice, run processes through run or runForCode, and compare readDevice
 * with what they expect. The members depend on each other in construction order, so the destructor
 * tears them down in reverse.
 */
#include "support/ExchangeRig.h"

#include "midi/engine/MidiCommunicationProcess.h"
#include "midi/engine/MidiCommunicationThread.h"

#include "support/LibraryRecords.h"

#include <gtest/gtest.h>

namespace testsupport
{
using p40716_data::LibraryData;

ExchangeRig::ExchangeRig(midi::Scheduler& scheduler, midi::MidiClock& clock)
{
    auto& source = service.addSource(kSourceName);
    auto& destination = service.addDestination(kDestinationName);
    device = std::make_unique<p40716_midi::VirtualQuarvelDevice>(scheduler, source, destination);
    deviceManager = std::make_unique<midi::MidiDeviceManager>(service, clock);
    deviceManager->setFamilyCode(kFamilyCode);
    // Auto-scan is off, so the manager uses exactly the two port names set below instead of
    // searching.
    deviceManager->setAutoScan(false);
    deviceManager->setInputPortName(kSourceName);
    deviceManager->setOutputPortName(kDestinationName);
    runner = std::make_unique<midi::HeadlessCommunicationRunner>(*deviceManager);
    factory = std::make_unique<p40716_midi::MidiCommunicationProcessFactory>(*deviceManager);
}

ExchangeRig::~ExchangeRig()
{
    // Reset in reverse of construction: factory and runner refer to the manager, and the device
    // uses ports owned by service, which as the first member is destroyed last.
    factory.reset();
    runner.reset();
    deviceManager.reset();
    device.reset();
}

int ExchangeRig::run(midi::MidiCommunicationProcess& process)
{
    return runner->runModal(process.getTitle(), process, false);
}

int ExchangeRig::runForCode(midi::MidiCommunicationProcess& process)
{
    // A failed open or a timed-out wait is recorded as a test failure, but the thread is still
    // stopped and its result returned.
    EXPECT_TRUE(deviceManager->openPorts());
    midi::MidiCommunicationThread thread(process);
    thread.startThread();
    EXPECT_TRUE(thread.waitUntilFinished(10000));
    thread.stopThread(-1);
    return thread.getResult();
}

LibraryData ExchangeRig::fillDevice(int seed)
{
    auto library = distinctLibrary(seed);
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        device->setProgram(i, library.program(i));
    for (int i = 0; i < LibraryData::numScales; ++i)
        device->setTuneScale(i, library.scale(i));
    for (int i = 0; i < LibraryData::numOctaves; ++i)
        device->setTuneOct(i, library.octave(i));
    return library;
}

LibraryData ExchangeRig::readDevice() const
{
    LibraryData library;
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        library.program(i).setImage(device->getProgram(i).getImage());
    for (int i = 0; i < LibraryData::numScales; ++i)
        library.scale(i).setNotes(device->getTuneScale(i).getNotes());
    for (int i = 0; i < LibraryData::numOctaves; ++i)
        library.octave(i).setNotes(device->getTuneOct(i).getNotes());
    return library;
}

juce::MemoryBlock imageOf(const p40716_data::ProgramData& program)
{
    return {program.getImage().data(), program.getImage().size()};
}

juce::MemoryBlock imageOf(const p40716_data::TuneScaleData& scale)
{
    return {scale.getNotes().data(), scale.getNotes().size()};
}

juce::MemoryBlock imageOf(const p40716_data::TuneOctData& octave)
{
    return {octave.getNotes().data(), octave.getNotes().size()};
}
} // namespace testsupport
