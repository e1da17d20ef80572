#pragma once

#include "data/ListenerHolder.h"
#include "midi/MidiService.h"
#include "midi/discovery/MidiDeviceScannerListener.h"
#include "midi/engine/MidiClock.h"

#include <atomic>
#include <juce_events/juce_events.h>
#include <memory>
#include <vector>

namespace midi
{
// Searches every MIDI output for a device of the expected family: it opens every source and
// destination of the MIDI service, sends the maker's search request on each output (echo
// byte = the output's index) and notes the input that carries the first matching reply and
// the output that reply names. It uses the port layer's service, so its indexes are those
// the port layer opens.
class MidiDeviceScanner : public ListenerHolder<MidiDeviceScannerListener>,
                          public juce::Thread,
                          public juce::AsyncUpdater
{
public:
    static constexpr int defaultTimeoutMs = 1500;

    MidiDeviceScanner(MidiService& service, MidiClock& clock);
    ~MidiDeviceScanner() override;

    using ListenerHolder<MidiDeviceScannerListener>::addListener;
    using ListenerHolder<MidiDeviceScannerListener>::removeListener;

    // Message thread. Forgets the last result, opens the devices and starts the search thread;
    // when no device can be opened at all, the end of the search is announced at once. While
    // a search runs, it does nothing: that search answers this request too. When the last
    // search has ended but its end is not announced yet, a new search starts once its devices
    // are closed, and only that new search's end is announced.
    void startScan(int familyCode, int memberCode, int timeoutMs);

    bool isFound() const { return found.load(); }
    int getFoundInputIndex() const { return foundInputIndex.load(); }
    int getFoundOutputIndex() const { return foundOutputIndex.load(); }

    void run() override;
    void handleAsyncUpdate() override;

private:
    class ScanInput;

    void forgetResult();
    bool openDevices();
    void closeDevices();
    void replyReceived(int inputIndex, const juce::uint8* data, int length);

    MidiService& service;
    MidiClock& clock;
    std::unique_ptr<MidiClient> client;
    std::vector<std::unique_ptr<ScanInput>> inputs;
    std::vector<std::unique_ptr<MidiOutputPort>> outputs;
    std::vector<int> outputIndexes;
    juce::StringArray inputNames;
    juce::StringArray outputNames;

    std::atomic<int> expectedFamilyCode{-1};
    std::atomic<int> expectedMemberCode{-1};
    std::atomic<int> timeoutMs{defaultTimeoutMs};
    // Set by the search thread once it has asked for the announcement of its end.
    std::atomic<bool> searchEnded{true};
    // Message thread: a search was asked for between the end of the last one and its
    // announcement.
    bool searchAgainOnceClosed = false;

    // Replies of several inputs may arrive at once; the first match claims the result.
    juce::CriticalSection matchLock;
    std::atomic<bool> found{false};
    std::atomic<int> foundInputIndex{-1};
    std::atomic<int> foundOutputIndex{-1};
    juce::WaitableEvent replyArrived;

    JUCE_DECLARE_NON_COPYABLE(MidiDeviceScanner)
};
} // namespace midi
