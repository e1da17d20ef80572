#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace testsupport
{
// A left-button mouse event at a point of the component, for calling its own handlers; a
// drag event also tells where the button went down.
juce::MouseEvent leftMouseAt(juce::Component& component, juce::Point<float> position,
                             juce::Point<float> downPosition, bool dragged);

// Presses a value box, drags it vertically by the given steps (pixels down from the press,
// delivering pending updates after each) and releases it, through the box's own handlers.
void dragVertically(juce::Slider& box, std::initializer_list<float> offsets);

// One wheel event on the box, up for a positive delta.
void turnWheel(juce::Slider& box, float deltaY);

// The text the value box shows, and typing a text into it as the user does: a click opens
// the editor, return applies the text.
juce::String shownText(juce::Slider& box);
void typeInto(juce::Slider& box, const juce::String& text);

// The user's hand on a window: a click, a wheel turn or typed keys delivered through the
// window's peer to whatever is under the mouse or holds the keyboard focus, as the platform
// delivers them. The component must be showing in a window on the desktop.
void clickThroughWindow(juce::Component& component);
void wheelThroughWindow(juce::Component& component, float deltaY);
void typeThroughWindow(juce::Component& window, const juce::String& text);

// Whether any pixel of the picture is not fully transparent.
bool hasVisiblePixels(const juce::Image& image);
} // namespace testsupport
