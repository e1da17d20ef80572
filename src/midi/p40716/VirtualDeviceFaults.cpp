#include "midi/p40716/VirtualDeviceFaults.h"

namespace p40716_midi
{
namespace
{
// Another member of the maker's range answers the identity request.
constexpr int kOtherFamilyCode = 0x0145;
// Dumps cut to this length are too short for every kind of dump.
constexpr int kTruncatedLength = 40;
// A byte of the program image outside the name, waves, slider and scale set.
constexpr int kChangedStoredByte = 100;

const DeviceRequest kDumpRequests[] = {DeviceRequest::CurrentProgramDumpRequest,
                                       DeviceRequest::ProgramDumpRequest, DeviceRequest::TuneScaleDumpRequest,
                                       DeviceRequest::TuneOctDumpRequest};
const DeviceRequest kDumps[] = {DeviceRequest::CurrentProgramDump, DeviceRequest::ProgramDump,
                                DeviceRequest::TuneScaleDump, DeviceRequest::TuneOctDump};
} // namespace

juce::StringArray virtualFaultNames()
{
    return {"silent",        "other-device",       "nak", "broken", "write-protect",
            "store-differs", "flaky[:SEED[:RATE]]"};
}

bool isVirtualFaultName(const juce::String& name)
{
    juce::uint32 seed = 0;
    double rate = 0;
    return virtualFaultNames().contains(name) || FlakyLink::parse(name, seed, rate);
}

bool applyVirtualFault(VirtualQuarvelDevice& device, const juce::String& name)
{
    juce::uint32 seed = 0;
    double rate = 0;
    if (FlakyLink::parse(name, seed, rate))
    {
        device.setFlakyLink(std::make_unique<FlakyLink>(seed, rate));
    }
    else if (name == "silent")
    {
        // Still found by the search, then deaf to everything.
        VirtualDeviceFault silence;
        silence.noReply = true;
        for (int request = static_cast<int>(DeviceRequest::Identity); request < kNumDeviceRequests; ++request)
            device.setFault(static_cast<DeviceRequest>(request), silence);
    }
    else if (name == "other-device")
    {
        VirtualDeviceFault otherFamily;
        otherFamily.replyFamilyCode = kOtherFamilyCode;
        device.setFault(DeviceRequest::Identity, otherFamily);
    }
    else if (name == "nak")
    {
        VirtualDeviceFault refusal;
        refusal.negativeAck = true;
        for (auto request : kDumpRequests)
            device.setFault(request, refusal);
        for (auto request : kDumps)
            device.setFault(request, refusal);
    }
    else if (name == "broken")
    {
        VirtualDeviceFault truncation;
        truncation.truncateReplyTo = kTruncatedLength;
        for (auto request : kDumpRequests)
            device.setFault(request, truncation);
    }
    else if (name == "store-differs")
    {
        // The first program written is kept with one sound byte changed.
        VirtualDeviceFault wrongByte;
        wrongByte.storeDifferentByteAt = kChangedStoredByte;
        wrongByte.remainingAnswers = 1;
        device.setFault(DeviceRequest::ProgramDump, wrongByte);
    }
    else if (name == "write-protect")
    {
        device.setWriteProtect(true);
    }
    else
    {
        return false;
    }
    return true;
}
} // namespace p40716_midi
