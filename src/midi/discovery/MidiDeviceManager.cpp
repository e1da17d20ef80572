#include "midi/discovery/MidiDeviceManager.h"

#include "midi/platform/PlatformMidiService.h"

namespace midi
{
MidiDeviceManager::MidiDeviceManager()
    : MidiDeviceManager(serviceFactory()(), nullptr, MidiClock::getSystemClock())
{
}

MidiDeviceManager::MidiDeviceManager(MidiService& sharedService, MidiClock& midiClock)
    : MidiDeviceManager(nullptr, &sharedService, midiClock)
{
}

MidiDeviceManager::MidiDeviceManager(std::unique_ptr<MidiService> ownService, MidiService* sharedService,
                                     MidiClock& midiClock)
    : ownedService(std::move(ownService)), service(sharedService != nullptr ? *sharedService : *ownedService),
      clock(midiClock), midi(service, midiClock), scanner(service, midiClock)
{
    scanner.addListener(this);
    // Without a client the ports cannot open; openPorts reports that later.
    midi.createClient("MidiDevice");
}

MidiDeviceManager::~MidiDeviceManager()
{
    scanner.removeListener(this);
    closePorts();
    midi.disposeClient();
}

MidiDeviceManager::ServiceFactory& MidiDeviceManager::serviceFactory()
{
    static ServiceFactory factory = [] { return std::make_unique<PlatformMidiService>(); };
    return factory;
}

void MidiDeviceManager::setServiceFactory(ServiceFactory factory)
{
    serviceFactory() = std::move(factory);
}

void MidiDeviceManager::startDeviceScan()
{
    scanCompleted = false;
    searching = true;
    scanner.startScan(familyCode.load(), memberCode, scanTimeoutMs);
}

bool MidiDeviceManager::openPorts()
{
    if (portsOpen)
        return true;

    if (autoScan)
    {
        if (!scanCompleted)
        {
            startDeviceScan();
            return false;
        }
        const int in = scanner.getFoundInputIndex();
        const int out = scanner.getFoundOutputIndex();
        if (in == -1 || out == -1 || !midi.openInput(in))
            return false;
        if (!midi.openOutput(out))
        {
            midi.closeInput();
            return false;
        }
    }
    else
    {
        if (!midi.openInputByName(inputPortName))
            return false;
        if (!midi.openOutputByName(outputPortName))
        {
            midi.closeInput();
            return false;
        }
    }
    portsOpen = true;
    return true;
}

void MidiDeviceManager::closePorts()
{
    if (!portsOpen)
        return;
    midi.removeAllListeners();
    closePortsKeepingListeners();
}

void MidiDeviceManager::closePortsKeepingListeners()
{
    midi.closeInput();
    midi.closeOutput();
    portsOpen = false;
}

void MidiDeviceManager::reopenPorts()
{
    // No exchange may hold the ports while they change.
    const juce::ScopedLock exchange(exchangeLock);
    closePortsKeepingListeners();
    if (!autoScan)
    {
        openWhenSearchEnds = false;
        openPorts();
        return;
    }
    openWhenSearchEnds = true;
    startDeviceScan();
}

bool MidiDeviceManager::isDeviceAvailable() const
{
    return !autoScan || scanner.isFound();
}

int MidiDeviceManager::getInputPortIndex()
{
    if (autoScan)
        return scanCompleted ? scanner.getFoundInputIndex() : -1;
    for (int i = 0; i < midi.getNumberOfSources(); ++i)
        if (midi.getSourceName(i) == inputPortName)
            return i;
    return -1;
}

int MidiDeviceManager::getOutputPortIndex()
{
    if (autoScan)
        return scanCompleted ? scanner.getFoundOutputIndex() : -1;
    for (int j = 0; j < midi.getNumberOfDestinations(); ++j)
        if (midi.getDestinationName(j) == outputPortName)
            return j;
    return -1;
}

void MidiDeviceManager::scanFinished()
{
    scanCompleted = true;
    searching = false;
    if (openWhenSearchEnds)
    {
        openWhenSearchEnds = false;
        if (autoScan)
            openPorts();
    }
    forEachListener([](MidiDeviceManagerListener& listener) { listener.scanFinished(); });
}
} // namespace midi
