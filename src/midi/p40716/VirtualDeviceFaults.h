#pragma once

#include "midi/p40716/VirtualQuarvelDevice.h"

namespace p40716_midi
{
// The misbehaviours of the virtual quarvel that --virtual-fault names, in the program and in
// the command-line tool: "silent", "other-device", "nak", "broken", "write-protect",
// "store-differs", and "flaky", "flaky:SEED" or "flaky:SEED:RATE".
juce::StringArray virtualFaultNames();
bool isVirtualFaultName(const juce::String& name);
// Makes the device misbehave so; false (and nothing changed) for another name.
bool applyVirtualFault(VirtualQuarvelDevice& device, const juce::String& name);
} // namespace p40716_midi
