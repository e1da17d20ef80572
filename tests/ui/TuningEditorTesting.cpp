/*
 * Helpers that drive sliders and components with synthetic input for the UI tests. One group calls
 * a slider's mouse, wheel and text-box handlers directly with hand-built events. The other group
 * goes through the component's window peer, so the input is routed as the desktop would route it,
 * and the component must already have a peer. The drag helper and the window helpers pump the
 * message loop after acting, so asynchronous updates are done before a test checks.
 */
#include "TuningEditorTesting.h"

#include "support/MessagePump.h"

namespace testsupport
{
namespace
{
// Returns the first Label child, which a JUCE slider uses as its text box, or null when the slider
// has none.
juce::Label* textBoxOf(juce::Slider& box)
{
    for (auto* child : box.getChildren())
        if (auto* label = dynamic_cast<juce::Label*>(child))
            return label;
    return nullptr;
}

juce::MouseEvent mouseEventAt(juce::Component& component, juce::Point<float> position,
                              juce::Point<float> downPosition, juce::ModifierKeys keys, int clicks,
                              bool dragged)
{
    const auto now = juce::Time::getCurrentTime();
    // The press time and the event time are both now, tilt and rotation are zero, and the same
    // component is both the source and the target.
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position, keys,
                            juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &component,
                            &component, now, downPosition, now, clicks, dragged);
}
} // namespace

juce::MouseEvent leftMouseAt(juce::Component& component, juce::Point<float> position,
                             juce::Point<float> downPosition, bool dragged)
{
    // Builds a single-click left-button event; dragged tells the handler whether the mouse has
    // moved since the press.
    return mouseEventAt(component, position, downPosition, juce::ModifierKeys::leftButtonModifier, 1,
                        dragged);
}

void dragVertically(juce::Slider& box, std::initializer_list<float> offsets)
{
    const juce::Point<float> start(box.getWidth() / 2.0f, box.getHeight() / 2.0f);
    box.mouseDown(leftMouseAt(box, start, start, false));
    // Messages are pumped after the press and after each step, so timers and asynchronous updates
    // from the press or drag can run.
    pumpMessages(5);
    auto last = start;
    for (auto offset : offsets)
    {
        // Each drag point is start plus its offset, not the previous point plus it, so every
        // offset is measured from the press.
        last = start.translated(0.0f, offset);
        box.mouseDrag(leftMouseAt(box, last, start, true));
        pumpMessages(5);
    }
    // The release is marked as dragged only when the last offset moved off the press point; with
    // no offsets it is a plain click at start.
    box.mouseUp(leftMouseAt(box, last, start, last != start));
    pumpMessages(5);
}

void turnWheel(juce::Slider& box, float deltaY)
{
    juce::MouseWheelDetails wheel{};
    wheel.deltaY = deltaY;
    const juce::Point<float> centre(box.getWidth() / 2.0f, box.getHeight() / 2.0f);
    // A wheel event carries no button and a click count of 0; only deltaY is set, and
    // value-initialisation leaves the other fields zero.
    box.mouseWheelMove(mouseEventAt(box, centre, centre, {}, 0, false), wheel);
}

juce::String shownText(juce::Slider& box)
{
    auto* label = textBoxOf(box);
    // The placeholder text lets a failing comparison show that the slider had no text box.
    return label != nullptr ? label->getText() : juce::String("<no text box>");
}

void typeInto(juce::Slider& box, const juce::String& text)
{
    auto* label = textBoxOf(box);
    if (label == nullptr)
        return;
    // Opens the label's editor, sets the text without a change message, then closes it with
    // hideEditor(false), which keeps the text as a user edit so the slider reads the value.
    label->showEditor();
    if (auto* editor = label->getCurrentTextEditor())
    {
        editor->setText(text, false);
        label->hideEditor(false);
    }
}

namespace
{
juce::ComponentPeer& peerOf(juce::Component& component)
{
    auto* peer = component.getPeer();
    // Window helpers need the component to be inside a window; a component without a peer trips
    // this assertion in debug builds.
    jassert(peer != nullptr);
    return *peer;
}

juce::Point<float> centreInPeer(juce::Component& component)
{
    auto& top = *component.getTopLevelComponent();
    // The peer works in the coordinates of the top-level component, so the centre is converted
    // into them.
    return top.getLocalPoint(&component, component.getLocalBounds().getCentre()).toFloat();
}

void sendMouse(juce::Component& component, juce::ModifierKeys mods)
{
    // Setting the global modifiers as well lets code that reads the current modifiers see the same
    // buttons as the event.
    juce::ModifierKeys::currentModifiers = mods;
    peerOf(component).handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse,
                                       centreInPeer(component), mods, juce::MouseInputSource::defaultPressure,
                                       juce::MouseInputSource::defaultOrientation,
                                       juce::Time::currentTimeMillis());
}
} // namespace

void clickThroughWindow(juce::Component& component)
{
    // A move with no button comes first, then a press and a release at the same centre, so the
    // peer sees a hover and then a click.
    sendMouse(component, {});
    sendMouse(component, juce::ModifierKeys::leftButtonModifier);
    sendMouse(component, {});
    pumpMessages();
}

void wheelThroughWindow(juce::Component& component, float deltaY)
{
    // A hover first puts the mouse over the component, so the wheel is aimed at it.
    sendMouse(component, {});
    juce::MouseWheelDetails wheel{};
    wheel.deltaY = deltaY;
    peerOf(component).handleMouseWheel(juce::MouseInputSource::InputSourceType::mouse,
                                       centreInPeer(component), juce::Time::currentTimeMillis(), wheel);
    pumpMessages();
}

void typeThroughWindow(juce::Component& window, const juce::String& text)
{
    for (auto character : text)
    {
        // A newline becomes the return key; any other character is sent as a key with its own code
        // and no modifiers.
        const auto key = character == '\n' ? juce::KeyPress(juce::KeyPress::returnKey)
                                           : juce::KeyPress(static_cast<int>(character), {}, character);
        peerOf(window).handleKeyPress(key);
    }
    pumpMessages();
}

// Returns true at the first pixel with non-zero alpha, so an empty or fully transparent image
// gives false.
bool hasVisiblePixels(const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt(x, y).getAlpha() != 0)
                return true;
    return false;
}
} // namespace testsupport
