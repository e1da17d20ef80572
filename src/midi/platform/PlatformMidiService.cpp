#include "midi/platform/PlatformMidiService.h"

#include <juce_audio_devices/juce_audio_devices.h>

namespace midi
{
namespace
{
class PlatformInputPort : public MidiInputPort, private juce::MidiInputCallback
{
public:
    explicit PlatformInputPort(MidiPacketReceiver& receiverToUse) : receiver(receiverToUse) {}

    ~PlatformInputPort() override
    {
        if (input != nullptr)
            input->stop();
    }

    bool connectSource(int index) override
    {
        if (input != nullptr)
            return false;
        const auto devices = juce::MidiInput::getAvailableDevices();
        if (!juce::isPositiveAndBelow(index, devices.size()))
            return false;
        input = juce::MidiInput::openDevice(devices.getReference(index).identifier, this);
        if (input == nullptr)
            return false;
        input->start();
        return true;
    }

private:
    // The framework has already assembled each message; it arrives as one packet.
    void handleIncomingMidiMessage(juce::MidiInput*, const juce::MidiMessage& message) override
    {
        receiver.packetReceived(message.getRawData(), message.getRawDataSize());
    }

    MidiPacketReceiver& receiver;
    std::unique_ptr<juce::MidiInput> input;
};

class PlatformOutputPort : public MidiOutputPort
{
public:
    explicit PlatformOutputPort(std::unique_ptr<juce::MidiOutput> outputToUse)
        : output(std::move(outputToUse))
    {
    }

    void sendPacket(const juce::uint8* data, int length) override
    {
        const juce::ScopedLock scope(lock);
        output->sendMessageNow(juce::MidiMessage(data, length));
    }

    // The framework tells no exact moment the bytes leave: ALSA returns as soon as the system
    // has them, WinMM blocks until the driver is done and notices it only up to a scheduler
    // tick later, when a quick answer may already be in. The send counts as done before it
    // starts, so that no answer arriving meanwhile is taken for a stale reply.
    void sendSysEx(const juce::uint8* data, int length, std::function<void()> completed) override
    {
        if (completed)
            completed();
        sendPacket(data, length);
    }

private:
    // Live transmitters and an exchange may send at the same time.
    juce::CriticalSection lock;
    std::unique_ptr<juce::MidiOutput> output;
};

class PlatformClient : public MidiClient
{
public:
    std::unique_ptr<MidiInputPort> createInputPort(const juce::String&, MidiPacketReceiver& receiver) override
    {
        return std::make_unique<PlatformInputPort>(receiver);
    }

    std::unique_ptr<MidiOutputPort> createOutputPort(const juce::String&, int destinationIndex) override
    {
        const auto devices = juce::MidiOutput::getAvailableDevices();
        if (!juce::isPositiveAndBelow(destinationIndex, devices.size()))
            return nullptr;
        auto output = juce::MidiOutput::openDevice(devices.getReference(destinationIndex).identifier);
        if (output == nullptr)
            return nullptr;
        return std::make_unique<PlatformOutputPort>(std::move(output));
    }
};
} // namespace

bool PlatformMidiService::isServicePresent()
{
#if JUCE_LINUX
    return juce::File("/dev/snd/seq").exists();
#else
    return true;
#endif
}

// The framework offers no notice of added or removed devices, so the listener is not called.
std::unique_ptr<MidiClient> PlatformMidiService::createClient(const juce::String&, MidiSetupListener*)
{
    if (!isServicePresent())
        return nullptr;
    return std::make_unique<PlatformClient>();
}

int PlatformMidiService::getNumberOfSources()
{
    return isServicePresent() ? juce::MidiInput::getAvailableDevices().size() : 0;
}

int PlatformMidiService::getNumberOfDestinations()
{
    return isServicePresent() ? juce::MidiOutput::getAvailableDevices().size() : 0;
}

juce::String PlatformMidiService::getSourceName(int index)
{
    if (!isServicePresent())
        return {};
    return juce::MidiInput::getAvailableDevices()[index].name;
}

juce::String PlatformMidiService::getDestinationName(int index)
{
    if (!isServicePresent())
        return {};
    return juce::MidiOutput::getAvailableDevices()[index].name;
}
} // namespace midi
