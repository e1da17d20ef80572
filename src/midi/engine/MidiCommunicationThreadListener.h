#pragma once

namespace midi
{
class MidiCommunicationThreadListener
{
public:
    virtual ~MidiCommunicationThreadListener() = default;

    // Called on the message thread after the thread's process has returned its code.
    virtual void communicationFinished() = 0;
};
} // namespace midi
