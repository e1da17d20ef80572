#include "app/p40716/startup/VirtualDeviceMidiService.h"

#include "midi/discovery/MidiDeviceManager.h"

namespace p40716_application
{
VirtualDeviceMidiService::VirtualDeviceMidiService()
{
    auto& source = addSource(inputName);
    auto& destination = addDestination(outputName);
    device = std::make_unique<p40716_midi::VirtualQuarvelDevice>(scheduler, source, destination);
}

VirtualDeviceMidiService::~VirtualDeviceMidiService()
{
    device.reset();
}

bool VirtualDeviceMidiService::chooseForArguments(const juce::StringArray& arguments)
{
    if (!arguments.contains("--virtual-device"))
        return false;
    midi::MidiDeviceManager::setServiceFactory([] { return std::make_unique<VirtualDeviceMidiService>(); });
    return true;
}
} // namespace p40716_application
