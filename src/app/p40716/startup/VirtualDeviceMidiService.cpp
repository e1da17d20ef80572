#include "app/p40716/startup/VirtualDeviceMidiService.h"

#include "file/p40716/PresetFileManager.h"
#include "file/p40716/PresetFileReader.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/p40716/VirtualDeviceFaults.h"

namespace p40716_application
{
// A real quarvel leaves the factory with these sounds, so a first try with the virtual device
// receives something worth looking at rather than 100 initial programs.
VirtualDeviceMidiService::VirtualDeviceMidiService()
{
    p40716_data::PresetData factory;
    if (p40716_file::PresetFileReader(factory).readBytes(
            p40716_file::PresetFileManager::factoryPresetArchive()) != 0)
        return;
    for (int number = 0; number < p40716_data::PresetData::numPrograms; ++number)
        getDevice().setProgram(number, factory.program(number));
}

bool VirtualDeviceMidiService::chooseForArguments(const juce::StringArray& arguments)
{
    if (!arguments.contains("--virtual-device"))
        return false;
    // --virtual-fault=NAME makes the device misbehave, as in the command-line tool.
    juce::String fault;
    for (const auto& argument : arguments)
        if (argument.startsWith("--virtual-fault="))
            fault = argument.fromFirstOccurrenceOf("=", false, false);
    midi::MidiDeviceManager::setServiceFactory(
        [fault]
        {
            auto service = std::make_unique<VirtualDeviceMidiService>();
            p40716_midi::applyVirtualFault(service->getDevice(), fault);
            return service;
        });
    return true;
}
} // namespace p40716_application
