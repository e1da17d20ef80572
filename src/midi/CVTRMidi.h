#pragma once

#include "midi/CVTRMidiListener.h"
#include "midi/MidiPacketParser.h"
#include "midi/MidiService.h"
#include "midi/engine/MidiClock.h"

// The program's port layer over a MIDI service: one client, at most one input port
// connected to one source and at most one output port aimed at one destination. It cuts
// incoming packets into complete messages and hands them to its listeners. Failures are
// reported as false; the reason stays internal (getLastFailureReason, for diagnostics).
class CVTRMidi : private midi::MidiPacketParser::Sink,
                 private midi::MidiPacketReceiver,
                 private midi::MidiSetupListener
{
public:
    // How long sendSysEx waits for the completion of its message.
    static constexpr int kSysExSendWaitMilliseconds = 500;

    // The clock times the wait after a system-exclusive send.
    explicit CVTRMidi(midi::MidiService& service, midi::MidiClock& clock = midi::MidiClock::getSystemClock());
    ~CVTRMidi() override;

    virtual bool createClient(const char* name);
    virtual bool disposeClient();

    bool openInput(int index);
    void closeInput();
    bool openOutput(int index);
    void closeOutput();
    bool isInputOpen() const { return inputPort != nullptr; }
    bool isOutputOpen() const { return outputPort != nullptr; }

    int getNumberOfSources();
    int getNumberOfDestinations();
    juce::String getSourceName(int index);
    juce::String getDestinationName(int index);
    // Open the first source (destination) whose composite name equals name exactly.
    bool openInputByName(const juce::String& name);
    bool openOutputByName(const juce::String& name);

    // A system-exclusive message goes to sendSysEx, any other to sendShortMessage.
    bool send(const CVTRMidiMessage& message);
    // Hands the message to the service and waits up to 500 ms for it to go out; true
    // whenever an output port is open, even when the wait timed out.
    bool sendSysEx(const juce::uint8* data, int length);
    // Sends the first statusLength (status) of the three bytes; false without an output
    // port or for a status byte that begins no short message.
    bool sendShortMessage(juce::uint8 status, juce::uint8 data1, juce::uint8 data2);

    void addListener(CVTRMidiListener* listener);
    // Waits until a delivery in progress on another thread has ended.
    void removeListener(CVTRMidiListener* listener);
    void removeAllListeners();

    juce::String getLastFailureReason() const;
    midi::MidiService& getService() { return service; }

private:
    struct Gate;

    bool fail(const char* reason);
    template <typename Callback>
    void forEachListener(Callback&& callback);

    void shortMessageParsed(const juce::uint8* data, int length) override;
    void sysExMessageParsed(const juce::uint8* data, int length, const juce::uint8* message,
                            int messageLength) override;
    void sysExDataParsed(const juce::uint8* data, int length) override;
    void packetReceived(const juce::uint8* data, int length) override;
    void midiSetupChanged() override;
    void sysExSendCompleted(int length, juce::uint64 sequence);

    midi::MidiService& service;
    midi::MidiClock& clock;
    midi::MidiPacketParser parser{*this};

    // The listener lock, shared with the send completions: they may come after this object
    // or its output port is gone, and reach it only while the destructor has not closed
    // the gate. One lock for both keeps a completion and a delivery from deadlocking.
    std::shared_ptr<Gate> gate;
    juce::Array<CVTRMidiListener*> listeners;

    std::unique_ptr<midi::MidiClient> client;
    std::unique_ptr<midi::MidiInputPort> inputPort;
    std::unique_ptr<midi::MidiOutputPort> outputPort;
    int source = -1;
    int destination = -1;

    std::atomic<juce::uint64> sendsSubmitted{0};
    std::atomic<juce::uint64> sendsCompleted{0};
    juce::WaitableEvent sendCompleted;

    juce::CriticalSection reasonLock;
    juce::String lastFailureReason;

    JUCE_DECLARE_NON_COPYABLE(CVTRMidi)
};
