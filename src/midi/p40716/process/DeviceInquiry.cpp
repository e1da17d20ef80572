/*
 * Sends the identity request until a reply comes or the retries run out. It then checks the
 * reply's maker and family code and takes the device's channel from it.
 */
#include "midi/p40716/process/DeviceInquiry.h"

#include "midi/p40716/SysExFormat.h"

namespace p40716_midi
{
DeviceInquiry::DeviceInquiry(midi::MidiDeviceManager& deviceManager) : MidiCommunicationTask(deviceManager, 0)
{
}

midi::MidiCommunicationError DeviceInquiry::inquire()
{
    AnalyzedInformation reply;
    for (int retry = 1;; ++retry)
    {
        send(generator().createIdentityRequest());
        reply = waitForReply({IdentityReply}, timeoutMs);
        if (reply.kind == IdentityReply)
            break;
        // A device that missed the request once answers the next; one that is not there costs
        // every attempt's time-out.
        const auto code = noReplyCode();
        // Only a time-out is retried: with getStepRetries() at 2, attempts 1 to 3 are made and the
        // third time-out returns Timeout; any other code returns at once.
        if (code != midi::MidiCommunicationErrorCode::Timeout || retry > getStepRetries())
            return code;
        countRetry();
    }

    if (reply.payload.getSize() < static_cast<size_t>(sysex::kIdentityReplyLength))
        return midi::MidiCommunicationErrorCode::TargetDevice;
    const auto* r = static_cast<const juce::uint8*>(reply.payload.getData());
    // The family code is built from two bytes, low byte first.
    const int family = r[7] * 256 + r[6];
    if (r[5] != sysex::kMakerId || family != getFamilyCode())
        return midi::MidiCommunicationErrorCode::TargetDevice;

    setChannel(r[2] & 0x0F);
    return midi::MidiCommunicationErrorCode::NoError;
}
} // namespace p40716_midi
