#pragma once

#include "data/p40716/LibraryData.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/engine/HeadlessCommunicationRunner.h"
#include "midi/p40716/VirtualQuarvelDevice.h"
#include "midi/p40716/process/MidiCommunicationProcessFactory.h"
#include "midi/virtual/VirtualMidiService.h"

namespace testsupport
{
// The program's MIDI side as the application has it — device manager, port layer, engine
// and processes — on a virtual MIDI service whose first port pair leads to a virtual
// quarvel. The device manager opens those ports by name (manual mode).
class ExchangeRig
{
public:
    static constexpr const char* kSourceName = "quarvel - MIDI OUT";
    static constexpr const char* kDestinationName = "quarvel - MIDI IN";
    static constexpr int kFamilyCode = 0x0144;

    ExchangeRig(midi::Scheduler& scheduler, midi::MidiClock& clock);
    ~ExchangeRig();

    // Runs the process as the communication dialog would: 0 on success, 1 otherwise.
    int run(midi::MidiCommunicationProcess& process);
    // Opens the ports and runs the process on a communication thread: its code.
    int runForCode(midi::MidiCommunicationProcess& process);

    // Gives every program, scale and octave of the device distinct contents, and returns
    // them as a library.
    p40716_data::LibraryData fillDevice(int seed);

    // The device's memory as a library (images only).
    p40716_data::LibraryData readDevice() const;

    midi::VirtualMidiService service;
    std::unique_ptr<p40716_midi::VirtualQuarvelDevice> device;
    std::unique_ptr<midi::MidiDeviceManager> deviceManager;
    std::unique_ptr<midi::HeadlessCommunicationRunner> runner;
    std::unique_ptr<p40716_midi::MidiCommunicationProcessFactory> factory;
};

// The bytes of a record's image, as the virtual device keeps them.
juce::MemoryBlock imageOf(const p40716_data::ProgramData& program);
juce::MemoryBlock imageOf(const p40716_data::TuneScaleData& scale);
juce::MemoryBlock imageOf(const p40716_data::TuneOctData& octave);
} // namespace testsupport
