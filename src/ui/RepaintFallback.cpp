/*
 * Draws the pending repaints of every window on a 20 ms timer while the window's vertical blanks
 * have stayed away for more than 250 ms.
 */
#include "ui/RepaintFallback.h"

namespace ui
{
namespace
{
juce::int64 steadyMilliseconds()
{
    return static_cast<juce::int64>(juce::Time::getMillisecondCounterHiRes());
}

void drawPendingRepaintsOfEveryWindow()
{
    for (int i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
        if (auto* peer = juce::ComponentPeer::getPeer(i))
            peer->performAnyPendingRepaintsNow();
}
} // namespace

RepaintFallback::RepaintFallback(juce::Component& window)
    : RepaintFallback(window, steadyMilliseconds, drawPendingRepaintsOfEveryWindow)
{
}

// Members start in declared order, so the clock is moved in before lastVerticalBlank reads it.
RepaintFallback::RepaintFallback(juce::Component& window, Clock clockToUse, DrawPendingRepaints drawToUse)
    : clock(std::move(clockToUse)), draw(std::move(drawToUse)), lastVerticalBlank(clock()),
      attachment(&window, [this] { verticalBlankArrived(); })
{
    startTimer(checkIntervalMs);
}

RepaintFallback::~RepaintFallback()
{
    stopTimer();
}

void RepaintFallback::verticalBlankArrived()
{
    lastVerticalBlank = clock();
    drawing = false;
}

void RepaintFallback::check()
{
    // Example: last blank at 1000 ms, now 1260: 260 > 250, so each tick draws until a blank resets
    // the time and clears the flag.
    drawing = clock() - lastVerticalBlank > missingAfterMs;
    if (drawing)
        draw();
}
} // namespace ui
