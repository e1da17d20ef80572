#pragma once

#include "midi/p40716/process/MidiCommunicationTask.h"

namespace p40716_midi
{
// The first step of every exchange: the universal identity request. It makes sure that the
// device at the other end is a quarvel and learns its global channel, which every later
// message of the exchange uses.
class DeviceInquiry : public MidiCommunicationTask
{
public:
    static constexpr int timeoutMs = 3000;

    explicit DeviceInquiry(midi::MidiDeviceManager& deviceManager);

    // NoError with the learned channel in getChannel(), Timeout (after the step retries),
    // TargetDevice or Canceled.
    midi::MidiCommunicationError inquire();
};
} // namespace p40716_midi
