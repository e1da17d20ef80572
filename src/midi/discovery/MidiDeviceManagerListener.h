#pragma once

namespace midi
{
class MidiDeviceManagerListener
{
public:
    virtual ~MidiDeviceManagerListener() = default;

    // Message thread: a device search has ended; the found ports can now be opened.
    virtual void scanFinished() {}
};
} // namespace midi
