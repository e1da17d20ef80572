#pragma once

#include "midi/p40716/VirtualQuarvelDevice.h"
#include "midi/virtual/RealTimeScheduler.h"
#include "midi/virtual/VirtualMidiService.h"

#include <memory>

namespace p40716_midi
{
// An in-process MIDI service with one port pair that leads to a virtual quarvel running in
// real time: what --virtual-device gives the application and the command-line tool. The device
// search finds it like the real one.
class VirtualQuarvelService : public midi::VirtualMidiService
{
public:
    static constexpr const char* inputName = "virtual quarvel - MIDI OUT";
    static constexpr const char* outputName = "virtual quarvel - MIDI IN";

    VirtualQuarvelService();
    ~VirtualQuarvelService() override;

    VirtualQuarvelDevice& getDevice() { return *device; }
    const VirtualQuarvelDevice& getDevice() const { return *device; }

private:
    midi::RealTimeScheduler scheduler;
    // Goes before the ports of the base and the scheduler it uses.
    std::unique_ptr<VirtualQuarvelDevice> device;
};
} // namespace p40716_midi
