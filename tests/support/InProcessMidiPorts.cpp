/*
 * Registers a service factory that gives the device manager a fresh VirtualMidiService, skipped
 * when the manager already exists.
 */
#include "support/InProcessMidiPorts.h"

#include "midi/discovery/MidiDeviceManager.h"
#include "midi/virtual/VirtualMidiService.h"

namespace testsupport
{
void useInProcessMidiPorts()
{
    if (!midi::MidiDeviceManager::hasInstance())
        midi::MidiDeviceManager::setServiceFactory([]
                                                   { return std::make_unique<midi::VirtualMidiService>(); });
}
} // namespace testsupport
