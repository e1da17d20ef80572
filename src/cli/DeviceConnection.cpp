#include "cli/DeviceConnection.h"

#include "midi/p40716/SysExFormat.h"
#include "midi/platform/PlatformMidiService.h"

#include <juce_events/juce_events.h>

namespace cli
{
namespace
{
// The search ends by itself after its own time-out; this only guards against a search that
// never reports.
constexpr juce::uint32 kSearchLimitMs = 4 * midi::MidiDeviceManager::scanTimeoutMs;
constexpr int kDispatchSliceMs = 10;
} // namespace

DeviceConnection::DeviceConnection(bool useVirtualDevice)
{
    if (useVirtualDevice)
        virtualQuarvel = std::make_unique<VirtualQuarvel>();
    else
        platformService = std::make_unique<midi::PlatformMidiService>();
    deviceManager =
        std::make_unique<midi::MidiDeviceManager>(getService(), midi::MidiClock::getSystemClock());
    deviceManager->setFamilyCode(p40716_midi::sysex::kFamilyCode);
}

midi::MidiService& DeviceConnection::getService()
{
    return virtualQuarvel != nullptr ? virtualQuarvel->getService() : *platformService;
}

bool DeviceConnection::choosePorts(const juce::String& inputName, const juce::String& outputName)
{
    if (inputName.isNotEmpty())
    {
        deviceManager->setAutoScan(false);
        deviceManager->setInputPortName(inputName);
        deviceManager->setOutputPortName(outputName);
        return true;
    }

    // The search announces its end on the message thread, as in the application.
    deviceManager->setAutoScan(true);
    deviceManager->startDeviceScan();
    const auto start = juce::Time::getMillisecondCounter();
    while (!deviceManager->isScanCompleted() && juce::Time::getMillisecondCounter() - start < kSearchLimitMs)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(kDispatchSliceMs);
    return deviceManager->isScanCompleted() && deviceManager->isDeviceAvailable();
}
} // namespace cli
