// The framework's X11 declarations (its display connection and Xlib entry points) are only
// visible with this set before its header is first included.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/QueuedWindowEvents.h"

#include <memory>

namespace ui
{
#if JUCE_LINUX
namespace
{
// The message loop waits on the X connection's socket. A round trip of the framework (mapping
// a window, asking where the pointer is) reads every event the server has sent into Xlib's
// queue, so the socket stays quiet and those events (the exposures of a closed menu or popup,
// above all) waited for the next event, the next mouse move, to be dispatched: the closed menu
// stayed painted on the window. A short poll looks at the queue and, when events wait there,
// sends the application a message of no meaning; its arrival wakes the loop, whose handler
// then dispatches everything queued.
class QueuedEventWake : public juce::Timer
{
public:
    QueuedEventWake() { startTimer(pollMilliseconds); }
    ~QueuedEventWake() override { stopTimer(); }

    void timerCallback() override
    {
        auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
        auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
        if (display == nullptr || juce::ComponentPeer::getNumPeers() == 0)
            return;

        auto& x = *juce::X11Symbols::getInstance();
        juce::XWindowSystemUtilities::ScopedXLock lock;
        if (x.xEventsQueued(display, QueuedAlready) == 0)
            return;
        if (wakeAtom == None)
            wakeAtom = x.xInternAtom(display, "QRVL_WAKE", False);

        const auto window = (::Window)juce::ComponentPeer::getPeer(0)->getNativeHandle();
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = wakeAtom;
        event.xclient.format = 32;
        x.xSendEvent(display, window, False, NoEventMask, &event);
        x.xFlush(display);
    }

private:
    static constexpr int pollMilliseconds = 50;
    Atom wakeAtom = None;
};

std::unique_ptr<QueuedEventWake>& wake()
{
    static std::unique_ptr<QueuedEventWake> instance;
    return instance;
}
} // namespace

void startDeliveringQueuedWindowEvents()
{
    if (wake() == nullptr)
        wake() = std::make_unique<QueuedEventWake>();
}

void stopDeliveringQueuedWindowEvents()
{
    wake().reset();
}
#else
void startDeliveringQueuedWindowEvents() {}
void stopDeliveringQueuedWindowEvents() {}
#endif
} // namespace ui
