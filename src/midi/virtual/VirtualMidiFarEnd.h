#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace midi
{
// What sits at the far end of a virtual destination: it takes the bytes the program
// sends. `sent` (null for short messages) must run exactly once, when the last byte has
// gone over the wire; it may run before receiveFromHost returns.
class VirtualMidiFarEnd
{
public:
    virtual ~VirtualMidiFarEnd() = default;
    virtual void receiveFromHost(const juce::uint8* data, int length, std::function<void()> sent) = 0;
};
} // namespace midi
