/*
 * Connects a virtual device to a virtual MIDI service and opens the program's port layer on the
 * same first port pair, with a listener recording what arrives.
 */
#include "support/VirtualDeviceRig.h"

namespace testsupport
{
VirtualDeviceRig::VirtualDeviceRig(midi::Scheduler& scheduler)
{
    auto& source = service.addSource(kSourceName);
    auto& destination = service.addDestination(kDestinationName);
    device = std::make_unique<p40716_midi::VirtualQuarvelDevice>(scheduler, source, destination);
    clock.setAutoAdvance(0);
    midi = std::make_unique<CVTRMidi>(service, clock);
    midi->createClient("MidiDevice");
    midi->openInput(0);
    midi->openOutput(0);
    midi->addListener(&listener);
}

VirtualDeviceRig::~VirtualDeviceRig()
{
    // Released in reverse order of creation: the port layer before the device, then the remaining
    // members.
    midi.reset();
    device.reset();
}

void VirtualDeviceRig::send(const juce::MemoryBlock& message)
{
    midi->send(CVTRMidiMessage(message));
}
} // namespace testsupport
