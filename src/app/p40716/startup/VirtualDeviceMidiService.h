#pragma once

#include "midi/p40716/VirtualQuarvelService.h"

namespace p40716_application
{
// The MIDI service of a start with --virtual-device: the virtual quarvel, holding the factory
// programs, so the program can be tried without the synthesizer.
class VirtualDeviceMidiService : public p40716_midi::VirtualQuarvelService
{
public:
    VirtualDeviceMidiService();

    // Makes the device manager's singleton use a virtual device service when the arguments
    // hold "--virtual-device"; true when they do. "--virtual-fault=NAME" among them makes the
    // device misbehave (p40716_midi::applyVirtualFault). To be called before that singleton exists.
    static bool chooseForArguments(const juce::StringArray& arguments);
};
} // namespace p40716_application
