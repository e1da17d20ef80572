/*
 * Runs the port layer and the device search on one MIDI service, which is either owned (made by
 * the factory) or borrowed. Runners call openPorts before each exchange. In automatic mode it
 * fails until a search has ended, and scanFinished may then open the ports itself. A flag that any
 * thread may set makes the next openPorts reopen the ports by their last opened names, under the
 * exchange lock.
 */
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

// Members bind in declaration order: ownedService comes before service, so *ownedService is valid
// when service binds to it. midi and scanner are then built on that service.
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
    // Unregistering first keeps a search that ends during teardown from calling back. The ports
    // close before the client that owns them is disposed.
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
    // exchange clears the flag and reads it in one step, so of two concurrent callers only one
    // reopens.
    if (portsOpen)
        return reopenBeforeNextExchange.exchange(false) ? openPortsAgain() : true;

    if (!autoScan)
        return openPortsByName(inputPortName, outputPortName);
    // Every call made before the search has ended starts the search again and reports failure, and
    // the caller tries again later.
    if (!scanCompleted)
    {
        startDeviceScan();
        return false;
    }
    const int in = scanner.getFoundInputIndex();
    const int out = scanner.getFoundOutputIndex();
    if (in == -1 || out == -1 || !midi.openInput(in))
        return false;
    // Closing the input keeps a half-open pair from counting as open, so portsOpen stays false.
    if (!midi.openOutput(out))
    {
        midi.closeInput();
        return false;
    }
    openInputName = midi.getSourceName(in);
    openOutputName = midi.getDestinationName(out);
    portsOpen = true;
    return true;
}

bool MidiDeviceManager::openPortsByName(const juce::String& inputName, const juce::String& outputName)
{
    if (!midi.openInputByName(inputName))
        return false;
    if (!midi.openOutputByName(outputName))
    {
        midi.closeInput();
        return false;
    }
    openInputName = inputName;
    openOutputName = outputName;
    portsOpen = true;
    return true;
}

bool MidiDeviceManager::openPortsAgain()
{
    // Runners hold the exchange lock already; nothing sends meanwhile.
    const juce::ScopedLock exchange(exchangeLock);
    closePortsKeepingListeners();
    if (openPortsByName(openInputName, openOutputName))
        return true;
    // The device is not back under those names: where it is now is for the search to find.
    if (autoScan)
        scanCompleted = false;
    // portsOpen is false here, so this call cannot come back into openPortsAgain. In automatic
    // mode it starts a new search and returns false.
    return openPorts();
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
    reopenBeforeNextExchange.store(false);
    closePortsKeepingListeners();
    if (!autoScan)
    {
        // A failure here is not reported. portsOpen stays false, so the next exchange's openPorts
        // tries again.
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
        // The mode may have changed while the search ran, so only automatic mode opens from its
        // result, through the found indices now that scanCompleted is set.
        if (autoScan)
            openPorts();
    }
    forEachListener([](MidiDeviceManagerListener& listener) { listener.scanFinished(); });
}
} // namespace midi
