#include "app/p40716/startup/VirtualDeviceMidiService.h"

#include "file/p40716/PresetFileManager.h"
#include "file/p40716/PresetFileReader.h"
#include "midi/discovery/MidiDeviceManager.h"

namespace p40716_application
{
VirtualDeviceMidiService::VirtualDeviceMidiService()
{
    auto& source = addSource(inputName);
    auto& destination = addDestination(outputName);
    device = std::make_unique<p40716_midi::VirtualQuarvelDevice>(scheduler, source, destination);
    loadFactoryPrograms();
}

// A real quarvel leaves the factory with these sounds, so a first try with the virtual device
// receives something worth looking at rather than 100 initial programs.
void VirtualDeviceMidiService::loadFactoryPrograms()
{
    p40716_data::PresetData factory;
    if (p40716_file::PresetFileReader(factory).readBytes(
            p40716_file::PresetFileManager::factoryPresetArchive()) != 0)
        return;
    for (int number = 0; number < p40716_data::PresetData::numPrograms; ++number)
        device->setProgram(number, factory.program(number));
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
