/*
 * Maps each error code to its title and detail text keys by index into two parallel tables, and
 * turns keys into localized texts through the installed lookup.
 */
#include "midi/engine/MidiCommunicationError.h"

#include "midi/engine/TextLookup.h"

namespace midi
{
namespace
{
const juce::StringArray& titleKeys()
{
    // Ordered by code: entry n is the title key of code n, so a new code has to be appended here
    // and in detailKeys at the same position.
    static const juce::StringArray keys{"MidiCommunicationNoError",
                                        "MidiCommunicationCanceled",
                                        "MidiCommunicationErrorFailedToOpenDialog",
                                        "MidiCommunicationErrorTimeout",
                                        "MidiCommunicationErrorTargetDevice",
                                        "MidiCommunicationErrorReceiveNakOnReceive",
                                        "MidiCommunicationErrorReceiveNakOnWrite",
                                        "MidiCommunicationErrorReceiveWriteError",
                                        "MidiCommunicationErrorMessageBroken",
                                        "MidiCommunicationErrorBackupFailed",
                                        "MidiCommunicationErrorVerifyFailed",
                                        "MidiCommunicationErrorVerifyReadBackFailed"};
    return keys;
}

const juce::StringArray& detailKeys()
{
    // Same order as titleKeys; entry 1, Canceled, has an empty key, which textOf turns into an
    // empty text.
    static const juce::StringArray keys{"MidiCommunicationNoErrorDetail",
                                        "",
                                        "MidiCommunicationErrorFailedToOpenDialogDetail",
                                        "MidiCommunicationErrorTimeoutDetail",
                                        "MidiCommunicationErrorTargetDeviceDetail",
                                        "MidiCommunicationErrorReceiveNakOnReceiveDetail",
                                        "MidiCommunicationErrorReceiveNakOnWriteDetail",
                                        "MidiCommunicationErrorReceiveWriteErrorDetail",
                                        "MidiCommunicationErrorMessageBrokenDetail",
                                        "MidiCommunicationErrorBackupFailedDetail",
                                        "MidiCommunicationErrorVerifyFailedDetail",
                                        "MidiCommunicationErrorVerifyReadBackFailedDetail"};
    return keys;
}

juce::String textOf(const juce::String& key)
{
    // An empty key yields an empty text without asking the installed lookup.
    return key.isEmpty() ? juce::String() : midi::lookUpText(key);
}
} // namespace

juce::String getErrorTitleKey(MidiCommunicationError code)
{
    // juce::StringArray's operator[] gives an empty string for an index out of range, so a code
    // such as 12 or -1 yields an empty key rather than a crash.
    return titleKeys()[code];
}

juce::String getErrorDetailKey(MidiCommunicationError code)
{
    return detailKeys()[code];
}

juce::String getErrorTitleText(MidiCommunicationError code)
{
    return textOf(getErrorTitleKey(code));
}

juce::String getErrorDetailText(MidiCommunicationError code)
{
    return textOf(getErrorDetailKey(code));
}
} // namespace midi
