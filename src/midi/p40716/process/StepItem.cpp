/*
 * Builds the localized status text for the memory place a step touches.
 */
#include "midi/p40716/process/StepItem.h"

#include "midi/engine/TextLookup.h"

namespace p40716_midi
{
// The three current items get a bare looked-up name; user scales, user octaves and programs append
// their index counted from 1, so index 0 shows as 1.
juce::String stepItemText(const StepItem& item)
{
    switch (item.kind)
    {
    case StepItem::Kind::currentProgram:
        return midi::lookUpText("MemoryItemCurrentProgram");
    case StepItem::Kind::currentScale:
        return midi::lookUpText("MemoryItemCurrentScale");
    case StepItem::Kind::currentOctave:
        return midi::lookUpText("MemoryItemCurrentOctave");
    case StepItem::Kind::userScale:
        return midi::lookUpText("MemoryItemUserScale") + " " + juce::String(item.index + 1);
    case StepItem::Kind::userOctave:
        return midi::lookUpText("MemoryItemUserOctave") + " " + juce::String(item.index + 1);
    case StepItem::Kind::program:
        // Program shares the return below, which also serves any Kind value outside the listed
        // cases.
        break;
    }
    return midi::lookUpText("MemoryItemProgram") + " " + juce::String(item.index + 1);
}
} // namespace p40716_midi
