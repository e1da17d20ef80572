#include "support/MessagePump.h"

#include <juce_events/juce_events.h>

namespace testsupport
{
void pumpMessages(int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil(milliseconds);
}
} // namespace testsupport
