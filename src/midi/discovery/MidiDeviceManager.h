#pragma once

#include "data/ListenerHolder.h"
#include "data/Singleton.h"
#include "midi/CVTRMidi.h"
#include "midi/discovery/MidiDeviceManagerListener.h"
#include "midi/discovery/MidiDeviceScanner.h"
#include "midi/engine/LinkCounters.h"

#include <functional>
#include <juce_events/juce_events.h>

namespace midi
{
// Owns the port layer and the device search, holds the family code the device must have and
// opens the two ports, from the search result (automatic mode) or from the port names of
// the preferences (manual mode). Once open, the ports stay open until closePorts, until
// reopenPorts applies new port settings, or until an exchange got no answer at all
// (reopenPortsBeforeNextExchange).
class MidiDeviceManager : public Singleton<MidiDeviceManager>,
                          public ListenerHolder<MidiDeviceManagerListener>,
                          public MidiDeviceScannerListener,
                          public juce::DeletedAtShutdown
{
public:
    using ServiceFactory = std::function<std::unique_ptr<MidiService>()>;

    static constexpr int scanTimeoutMs = MidiDeviceScanner::defaultTimeoutMs;
    // How often a step that got no answer, or a broken one, is tried again.
    static constexpr int defaultStepRetries = 3;
    static constexpr int maxStepRetries = 5;

    // The singleton: on the service chosen with setServiceFactory (the platform's by default).
    MidiDeviceManager();
    // An instance on a given service and clock, for the command-line tool and tests.
    MidiDeviceManager(MidiService& service, MidiClock& clock);
    ~MidiDeviceManager() override;

    // Chooses the service of the singleton; to be called before its first use.
    static void setServiceFactory(ServiceFactory factory);

    void setFamilyCode(int code) { familyCode.store(code); }
    int getFamilyCode() const { return familyCode.load(); }
    int getMemberCode() const { return memberCode; }
    // Clamped to 0 to maxStepRetries; read by every step when it fails.
    void setStepRetries(int retries) { stepRetries.store(juce::jlimit(0, maxStepRetries, retries)); }
    int getStepRetries() const { return stepRetries.load(); }
    LinkCounters& getLinkCounters() { return linkCounters; }

    void startDeviceScan();
    void setAutoScan(bool shouldScan) { autoScan = shouldScan; }
    bool isAutoScan() const { return autoScan; }
    void setInputPortName(const juce::String& name) { inputPortName = name; }
    void setOutputPortName(const juce::String& name) { outputPortName = name; }

    // Opens the ports unless they are open; runners call it before every exchange. Ports marked
    // with reopenPortsBeforeNextExchange are closed and opened again by the names they had (the
    // listeners of the port layer stay); when those names are gone, manual mode tries its names
    // again next time and automatic mode starts a new device search.
    bool openPorts();
    // An exchange ended without any answer from the device after its retries. Neither platform
    // tells the framework that a port vanished, and a device plugged in again is a new endpoint
    // that an open port never reaches, so the next exchange opens the ports again. Any thread.
    void reopenPortsBeforeNextExchange() { reopenBeforeNextExchange.store(true); }
    bool isReopeningBeforeNextExchange() const { return reopenBeforeNextExchange.load(); }
    // Closes both ports and drops every listener of the port layer.
    void closePorts();
    bool arePortsOpen() const { return portsOpen; }
    // Applies new port settings at once: closes the ports but keeps every listener of the port
    // layer (the note monitor among them), then opens them again, at once by the stored names in
    // manual mode, once a new device search has ended in automatic mode. Nothing may send
    // through the ports meanwhile: the caller has stopped the live transmitters and holds no
    // exchange.
    void reopenPorts();
    // True in automatic mode while a device search runs: the ports are not known yet, and an
    // exchange started now would only report that no device is connected.
    bool isWaitingForSearch() const { return autoScan && searching; }

    bool isDeviceAvailable() const;
    bool isScanCompleted() const { return scanCompleted; }
    int getInputPortIndex();
    int getOutputPortIndex();

    CVTRMidi& getMidi() { return midi; }
    MidiClock& getClock() { return clock; }
    MidiDeviceScanner& getScanner() { return scanner; }
    // Held by whoever runs an exchange, from before the ports open until its thread ended.
    juce::CriticalSection& getExchangeLock() { return exchangeLock; }

    void scanFinished() override;

private:
    void closePortsKeepingListeners();
    bool openPortsByName(const juce::String& inputName, const juce::String& outputName);
    bool openPortsAgain();

    MidiDeviceManager(std::unique_ptr<MidiService> ownService, MidiService* sharedService, MidiClock& clock);

    static ServiceFactory& serviceFactory();

    std::unique_ptr<MidiService> ownedService;
    MidiService& service;
    MidiClock& clock;
    CVTRMidi midi;
    MidiDeviceScanner scanner;
    std::atomic<int> familyCode{-1};
    std::atomic<int> stepRetries{defaultStepRetries};
    LinkCounters linkCounters;
    const int memberCode = -1;
    bool portsOpen = false;
    bool autoScan = true;
    bool scanCompleted = false;
    bool searching = false;
    bool openWhenSearchEnds = false;
    juce::String inputPortName;
    juce::String outputPortName;
    // The names of the ports as they were opened, in either mode.
    juce::String openInputName;
    juce::String openOutputName;
    std::atomic<bool> reopenBeforeNextExchange{false};
    juce::CriticalSection exchangeLock;

    JUCE_DECLARE_NON_COPYABLE(MidiDeviceManager)
};
} // namespace midi
