#pragma once

#include <juce_core/juce_core.h>

namespace midi
{
// The result of an exchange or of one of its steps: 0 success, 1 to 11 the failures.
using MidiCommunicationError = juce::int32;

namespace MidiCommunicationErrorCode
{
enum : MidiCommunicationError
{
    NoError = 0,
    Canceled = 1,
    FailedToOpenDialog = 2,
    Timeout = 3,
    TargetDevice = 4,
    ReceiveNakOnReceive = 5,
    ReceiveNakOnWrite = 6,
    ReceiveWriteError = 7,
    MessageBroken = 8,
    // The backup of what a write would overwrite could not be received or kept: nothing written.
    BackupFailed = 9,
    // What was read back after writing is not what was written.
    VerifyFailed = 10,
    // Written, but reading back for the verify failed or was cancelled: the device holds the
    // new data, unverified.
    VerifyReadBackFailed = 11
};
} // namespace MidiCommunicationErrorCode

// Text keys of a code; empty for a code outside the set, and the detail key of Canceled is
// empty because a cancel leaves the detail as it was.
juce::String getErrorTitleKey(MidiCommunicationError code);
juce::String getErrorDetailKey(MidiCommunicationError code);

// The localized texts of those keys.
juce::String getErrorTitleText(MidiCommunicationError code);
juce::String getErrorDetailText(MidiCommunicationError code);
} // namespace midi
