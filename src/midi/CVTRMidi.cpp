/*
 * Wraps one client of the MIDI service with at most one input and one output port, opened by index
 * or name; each failure returns false and stores a reason. Incoming packets go to the parser,
 * whose callbacks become listener notifications under the gate lock. A system-exclusive send
 * blocks its caller until the service reports that message complete or the wait runs out. The
 * destructor closes the gate before tearing down ports and client, so later completions call
 * nothing.
 */
#include "midi/CVTRMidi.h"

#include "midi/MidiStatus.h"

namespace
{
constexpr const char* kInputPortName = "VTRMidiInPort";
constexpr const char* kOutputPortName = "VTRMidiOutPort";
} // namespace

// Shared ownership lets completion callbacks lock it through a weak pointer after this object is
// gone; a null owner means closed.
struct CVTRMidi::Gate
{
    juce::CriticalSection lock;
    CVTRMidi* owner = nullptr;
};

CVTRMidi::CVTRMidi(midi::MidiService& serviceToUse, midi::MidiClock& clockToUse)
    : service(serviceToUse), clock(clockToUse), gate(std::make_shared<Gate>())
{
    gate->owner = this;
}

CVTRMidi::~CVTRMidi()
{
    {
        // Waits for a completion in progress; later ones find the gate closed.
        const juce::ScopedLock scope(gate->lock);
        gate->owner = nullptr;
    }
    closeOutput();
    closeInput();
    disposeClient();
}

// Uses its own lock, apart from the gate, so a reason can be stored from any thread.
bool CVTRMidi::fail(const char* reason)
{
    const juce::ScopedLock scope(reasonLock);
    lastFailureReason = reason;
    return false;
}

juce::String CVTRMidi::getLastFailureReason() const
{
    const juce::ScopedLock scope(reasonLock);
    return lastFailureReason;
}

bool CVTRMidi::createClient(const char* name)
{
    if (client != nullptr)
        return fail("Client is already created.");
    if (name == nullptr || !juce::CharPointer_UTF8::isValidString(name, std::numeric_limits<int>::max()))
        return fail("Failed to create CFString.");
    client = service.createClient(juce::String::fromUTF8(name), this);
    if (client == nullptr)
        return fail("Failed to call MIDIClientCreate().");
    return true;
}

bool CVTRMidi::disposeClient()
{
    // The service's client has no way to refuse its end; its ports are closed first.
    closeOutput();
    closeInput();
    client.reset();
    return true;
}

bool CVTRMidi::openInput(int index)
{
    if (inputPort != nullptr)
        return fail("MIDI IN already opened.");
    if (index < 0 || index >= service.getNumberOfSources())
        return fail("Not found MIDI IN device.");
    std::unique_ptr<midi::MidiInputPort> port;
    // Without a client no port is made, which reports as a port creation failure.
    if (client != nullptr)
        port = client->createInputPort(kInputPortName, *this);
    if (port == nullptr)
        return fail("Faild to MIDIInputPortCreate().");

    // The parser is reset before the first packet can arrive.
    parser.reset();
    // On a failed connection the new port is dropped on return and nothing stays open.
    if (!port->connectSource(index))
        return fail("Faild to MIDIPortConnectSource().");
    inputPort = std::move(port);
    source = index;
    return true;
}

void CVTRMidi::closeInput()
{
    inputPort.reset();
    source = -1;
}

bool CVTRMidi::openOutput(int index)
{
    if (outputPort != nullptr)
        return fail("MIDI OUT already opened.");
    if (index < 0 || index >= service.getNumberOfDestinations())
        return fail("Not found MIDI Out device.");
    // Without a client, or if creation fails, outputPort stays null and the check below fails.
    if (client != nullptr)
        outputPort = client->createOutputPort(kOutputPortName, index);
    if (outputPort == nullptr)
        return fail("Faild to MIDIOutputPortCreate().");
    destination = index;
    return true;
}

void CVTRMidi::closeOutput()
{
    outputPort.reset();
    destination = -1;
}

int CVTRMidi::getNumberOfSources()
{
    return service.getNumberOfSources();
}

int CVTRMidi::getNumberOfDestinations()
{
    return service.getNumberOfDestinations();
}

juce::String CVTRMidi::getSourceName(int index)
{
    return service.getSourceName(index);
}

juce::String CVTRMidi::getDestinationName(int index)
{
    return service.getDestinationName(index);
}

bool CVTRMidi::openInputByName(const juce::String& name)
{
    // Names compare exactly and the first match is opened; a missing name stores the same reason
    // as a bad index.
    const int count = getNumberOfSources();
    for (int i = 0; i < count; ++i)
        if (getSourceName(i) == name)
            return openInput(i);
    return fail("Not found MIDI IN device.");
}

bool CVTRMidi::openOutputByName(const juce::String& name)
{
    const int count = getNumberOfDestinations();
    for (int i = 0; i < count; ++i)
        if (getDestinationName(i) == name)
            return openOutput(i);
    return fail("Not found MIDI Out device.");
}

bool CVTRMidi::send(const CVTRMidiMessage& message)
{
    if (message.isSysEx())
        return sendSysEx(message.getData(), static_cast<int>(message.getLength()));
    return sendShortMessage(message.getStatus(), message.getData1(), message.getData2());
}

bool CVTRMidi::sendSysEx(const juce::uint8* data, int length)
{
    if (outputPort == nullptr || data == nullptr || length <= 0)
        return false;

    // Each send waits for its own completion: a late completion of an earlier message must
    // not end this wait early, or the sender would no longer be paced.
    const juce::uint64 sequence = ++sendsSubmitted;
    // Sequences start at 1; with two sends in flight the second waits for sendsCompleted to reach
    // 2. The callback holds only a weak pointer, so it keeps nothing alive and does nothing once
    // the gate is closed.
    std::weak_ptr<Gate> weakGate = gate;
    outputPort->sendSysEx(data, length,
                          [weakGate, length, sequence]
                          {
                              if (auto openGate = weakGate.lock())
                              {
                                  const juce::ScopedLock scope(openGate->lock);
                                  if (openGate->owner != nullptr)
                                      openGate->owner->sysExSendCompleted(length, sequence);
                              }
                          });

    // The wait is bounded by elapsed clock time, not wake-ups: woken after 120 ms without its
    // completion, it waits at most 380 ms more. Unsigned subtraction keeps elapsed right across a
    // counter wrap.
    const juce::uint32 start = clock.getMillisecondCounter();
    while (sendsCompleted.load() < sequence)
    {
        const juce::uint32 elapsed = clock.getMillisecondCounter() - start;
        if (elapsed >= static_cast<juce::uint32>(kSysExSendWaitMilliseconds))
            break;
        clock.waitForEvent(sendCompleted, kSysExSendWaitMilliseconds - static_cast<int>(elapsed));
    }
    return true;
}

// Runs with the gate lock held, from the completion callback; listeners hear of the send before
// the counter moves.
void CVTRMidi::sysExSendCompleted(int length, juce::uint64 sequence)
{
    forEachListener([this, length](CVTRMidiListener& listener) { listener.sysExSent(*this, length); });
    // Completions hold the gate lock, so this check and store are not interleaved, and a late
    // completion with a lower sequence cannot move the counter back.
    if (sendsCompleted.load() < sequence)
        sendsCompleted.store(sequence);
    // Signalled on every completion; a waiter whose sequence is not reached yet loops and waits
    // again.
    sendCompleted.signal();
}

bool CVTRMidi::sendShortMessage(juce::uint8 status, juce::uint8 data1, juce::uint8 data2)
{
    if (outputPort == nullptr)
        return false;
    // A status of length 2 sends status and data1 and leaves data2 out.
    const int length = midi::statusLength(status);
    if (length == 0)
        return false;
    const juce::uint8 bytes[3] = {status, data1, data2};
    outputPort->sendPacket(bytes, length);
    return true;
}

void CVTRMidi::addListener(CVTRMidiListener* listener)
{
    const juce::ScopedLock scope(gate->lock);
    listeners.addIfNotAlreadyThere(listener);
}

void CVTRMidi::removeListener(CVTRMidiListener* listener)
{
    const juce::ScopedLock scope(gate->lock);
    listeners.removeFirstMatchingValue(listener);
}

void CVTRMidi::removeAllListeners()
{
    const juce::ScopedLock scope(gate->lock);
    listeners.clear();
}

template <typename Callback>
void CVTRMidi::forEachListener(Callback&& callback)
{
    // A listener may remove itself or another during its callback: the others are still
    // called, each once, and a removed one no more.
    const juce::ScopedLock scope(gate->lock);
    // Walks a copy so removals during a callback leave the loop intact, and contains skips one
    // removed earlier. The lock is reentrant, so callbacks may change listeners; other threads
    // wait.
    const auto snapshot = listeners;
    for (auto* listener : snapshot)
        if (listeners.contains(listener))
            callback(*listener);
}

void CVTRMidi::packetReceived(const juce::uint8* data, int length)
{
    if (data != nullptr && length > 0)
        parser.parsePacket(data, length);
}

void CVTRMidi::shortMessageParsed(const juce::uint8* data, int length)
{
    const CVTRMidiMessage message(data, static_cast<juce::uint32>(length));
    forEachListener([this, &message](CVTRMidiListener& listener)
                    { listener.midiMessageReceived(*this, message); });
}

void CVTRMidi::sysExDataParsed(const juce::uint8* data, int length)
{
    forEachListener([this, data, length](CVTRMidiListener& listener)
                    { listener.sysExDataReceived(*this, length, data); });
}

// Each listener gets the chunk's raw data and then the complete message, in that order.
void CVTRMidi::sysExMessageParsed(const juce::uint8* data, int length, const juce::uint8* messageData,
                                  int messageLength)
{
    const CVTRMidiMessage message(messageData, static_cast<juce::uint32>(messageLength));
    forEachListener(
        [this, data, length, &message](CVTRMidiListener& listener)
        {
            listener.sysExDataReceived(*this, length, data);
            listener.sysExMessageReceived(*this, message);
        });
}

void CVTRMidi::midiSetupChanged()
{
    forEachListener([this](CVTRMidiListener& listener) { listener.midiSetupChanged(*this); });
}
