#pragma once

#include "midi/p40716/VirtualQuarvelDevice.h"
#include "midi/virtual/RealTimeScheduler.h"
#include "midi/virtual/VirtualMidiService.h"

#include <memory>

namespace p40716_application
{
// The MIDI service of a start with --virtual-device: one in-process port pair leading to a
// virtual quarvel in real time, so the program can be tried without the synthesizer. The
// device search finds it like the real one.
class VirtualDeviceMidiService : public midi::VirtualMidiService
{
public:
    static constexpr const char* inputName = "virtual quarvel - MIDI OUT";
    static constexpr const char* outputName = "virtual quarvel - MIDI IN";

    VirtualDeviceMidiService();
    ~VirtualDeviceMidiService() override;

    p40716_midi::VirtualQuarvelDevice& getDevice() { return *device; }

    // Makes the device manager's singleton use a virtual device service when the arguments
    // hold "--virtual-device"; true when they do. To be called before that singleton exists.
    static bool chooseForArguments(const juce::StringArray& arguments);

private:
    void loadFactoryPrograms();

    midi::RealTimeScheduler scheduler;
    // Goes before the ports of the base and the scheduler it uses.
    std::unique_ptr<p40716_midi::VirtualQuarvelDevice> device;
};
} // namespace p40716_application
