#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ui
{
// The framework passes what components ask to repaint on to the window system at the display's
// vertical blank. A system that never reports one would leave every window as it was first
// drawn, with later changes reaching the screen only when the window system itself asks for a
// paint (Windows programs under Wine: its DXGI WaitForVBlank is not implemented). While no
// vertical blank has come for a while, this draws the pending repaints of every window itself.
class RepaintFallback : private juce::Timer
{
public:
    // Milliseconds on a steady clock.
    using Clock = std::function<juce::int64()>;
    using DrawPendingRepaints = std::function<void()>;

    static constexpr int checkIntervalMs = 20;
    // Several frames of the slowest display: vertical blanks that stay away this long are missing.
    static constexpr juce::int64 missingAfterMs = 250;

    // Follows the vertical blanks of the display that `window` is on.
    explicit RepaintFallback(juce::Component& window);
    RepaintFallback(juce::Component& window, Clock clock, DrawPendingRepaints draw);
    ~RepaintFallback() override;

    void verticalBlankArrived();
    // The timer's step: draws the pending repaints when the vertical blanks are missing.
    void check();
    bool isDrawing() const { return drawing; }

private:
    void timerCallback() override { check(); }

    Clock clock;
    DrawPendingRepaints draw;
    juce::int64 lastVerticalBlank;
    bool drawing = false;
    juce::VBlankAttachment attachment;

    JUCE_DECLARE_NON_COPYABLE(RepaintFallback)
};
} // namespace ui
