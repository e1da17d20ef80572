#include "midi/discovery/MidiDeviceScanner.h"

#include "midi/DeviceSearchMessage.h"
#include "midi/MidiPacketParser.h"

namespace midi
{
// One opened source: cuts its packets into messages and hands system-exclusive ones to the
// scanner together with the source's index.
class MidiDeviceScanner::ScanInput : private MidiPacketReceiver, private MidiPacketParser::Sink
{
public:
    ScanInput(MidiDeviceScanner& owner, int sourceIndex) : scanner(owner), index(sourceIndex) {}

    ~ScanInput() override
    {
        // Destroying the port guarantees that no packet arrives afterwards.
        port.reset();
    }

    bool open(MidiClient& midiClient)
    {
        port = midiClient.createInputPort("MidiDeviceScannerIn", *this);
        return port != nullptr && port->connectSource(index);
    }

private:
    void packetReceived(const juce::uint8* data, int length) override { parser.parsePacket(data, length); }
    void shortMessageParsed(const juce::uint8*, int) override {}
    void sysExDataParsed(const juce::uint8*, int) override {}
    void sysExMessageParsed(const juce::uint8*, int, const juce::uint8* message, int messageLength) override
    {
        scanner.replyReceived(index, message, messageLength);
    }

    MidiDeviceScanner& scanner;
    const int index;
    MidiPacketParser parser{*this};
    std::unique_ptr<MidiInputPort> port;
};

MidiDeviceScanner::MidiDeviceScanner(MidiService& midiService, MidiClock& midiClock)
    : juce::Thread("MidiDeviceScannerThread"), service(midiService), clock(midiClock)
{
}

MidiDeviceScanner::~MidiDeviceScanner()
{
    signalThreadShouldExit();
    replyArrived.signal();
    stopThread(-1);
    cancelPendingUpdate();
    closeDevices();
}

void MidiDeviceScanner::startScan(int familyCode, int memberCode, int timeout)
{
    if (isThreadRunning())
    {
        if (!searchEnded.load())
            return;              // the search under way answers this request too
        waitForThreadToExit(-1); // it has ended and is only leaving its thread
    }
    expectedFamilyCode.store(familyCode);
    expectedMemberCode.store(memberCode);
    timeoutMs.store(timeout);
    // The ended search still holds its devices, which the announcement of its end closes: a
    // search started on them now would lose them halfway and report what began before this
    // request.
    if (isUpdatePending())
    {
        searchAgainOnceClosed = true;
        return;
    }
    // A search that cannot even start has found nothing: the result of an earlier one names
    // ports that may now belong to another device.
    forgetResult();

    if (!openDevices())
    {
        triggerAsyncUpdate();
        return;
    }
    // Gives freshly opened ports a moment before the requests go out.
    clock.sleep(100);
    searchEnded.store(false);
    startThread();
}

bool MidiDeviceScanner::openDevices()
{
    if (!inputs.empty() && !outputs.empty())
        return true;

    // A half-open set from an earlier attempt would otherwise be opened twice.
    closeDevices();
    clock.sleep(100);

    for (int i = 0; i < service.getNumberOfSources(); ++i)
        inputNames.add(service.getSourceName(i));
    for (int j = 0; j < service.getNumberOfDestinations(); ++j)
        outputNames.add(service.getDestinationName(j));
    if (inputNames.isEmpty() || outputNames.isEmpty())
        return false;

    client = service.createClient("MidiDeviceScanner", nullptr);
    if (client == nullptr)
        return true;

    for (int i = 0; i < inputNames.size(); ++i)
    {
        auto input = std::make_unique<ScanInput>(*this, i);
        if (input->open(*client))
            inputs.push_back(std::move(input));
    }
    for (int j = 0; j < outputNames.size(); ++j)
    {
        if (auto output = client->createOutputPort("MidiDeviceScannerOut", j))
        {
            outputs.push_back(std::move(output));
            outputIndexes.push_back(j);
        }
    }
    // Devices that refused to open are simply not searched.
    return true;
}

void MidiDeviceScanner::closeDevices()
{
    while (!inputs.empty())
        inputs.pop_back();
    while (!outputs.empty())
        outputs.pop_back();
    outputIndexes.clear();
    client.reset();
    inputNames.clear();
    outputNames.clear();
}

void MidiDeviceScanner::forgetResult()
{
    const juce::ScopedLock sl(matchLock);
    found.store(false);
    foundInputIndex.store(-1);
    foundOutputIndex.store(-1);
}

void MidiDeviceScanner::run()
{
    replyArrived.reset();

    for (size_t k = 0; k < outputs.size(); ++k)
    {
        // The block travels with the completion, so it lives as long as the send needs it.
        auto request =
            std::make_shared<juce::MemoryBlock>(DeviceSearchMessage::createRequest(outputIndexes[k] & 0x7F));
        outputs[k]->sendSysEx(static_cast<const juce::uint8*>(request->getData()),
                              static_cast<int>(request->getSize()), [request] {});
    }

    const auto start = clock.getMillisecondCounter();
    const auto timeout = static_cast<juce::uint32>(juce::jmax(0, timeoutMs.load()));
    for (;;)
    {
        const auto elapsed = clock.getMillisecondCounter() - start;
        if (found.load() || threadShouldExit() || elapsed >= timeout)
            break;
        clock.waitForEvent(replyArrived, static_cast<int>(timeout - elapsed));
    }
    triggerAsyncUpdate();
    searchEnded.store(true);
}

void MidiDeviceScanner::replyReceived(int inputIndex, const juce::uint8* data, int length)
{
    DeviceSearchMessage::Reply reply;
    if (found.load() || !DeviceSearchMessage::parseReply(data, length, reply))
        return;
    if (reply.familyCode != expectedFamilyCode.load())
        return;
    const int member = expectedMemberCode.load();
    if (member != -1 && reply.memberCode != member)
        return;

    {
        const juce::ScopedLock sl(matchLock);
        if (found.load())
            return;
        foundInputIndex.store(inputIndex);
        foundOutputIndex.store(reply.echo & 0x7F);
        found.store(true);
    }
    replyArrived.signal();
}

void MidiDeviceScanner::handleAsyncUpdate()
{
    closeDevices();
    if (searchAgainOnceClosed)
    {
        searchAgainOnceClosed = false;
        startScan(expectedFamilyCode.load(), expectedMemberCode.load(), timeoutMs.load());
        return;
    }
    forEachListener([](MidiDeviceScannerListener& listener) { listener.scanFinished(); });
}
} // namespace midi
