#pragma once

namespace midi
{
class MidiCommunicationProcessObserver
{
public:
    virtual ~MidiCommunicationProcessObserver() = default;

    // Called on the message thread after the process published a new progress or text.
    virtual void processUpdated() = 0;
};
} // namespace midi
