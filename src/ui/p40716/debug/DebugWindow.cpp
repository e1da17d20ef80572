/*
 * Builds the debug window around a DebugMainComponent that reads the device manager's link
 * counters. The window owns that content and shows itself, resizable, as soon as it is
 * constructed. Its close button only hands the request to the manager.
 */
#include "ui/p40716/debug/DebugWindow.h"

#include "midi/discovery/MidiDeviceManager.h"
#include "ui/p40716/debug/DebugMainComponent.h"
#include "ui/p40716/debug/DebugWindowManager.h"

namespace p40716_debug
{
DebugWindow::DebugWindow()
    : juce::DocumentWindow("Debug Window", juce::Colour(backgroundColour), juce::DocumentWindow::closeButton,
                           true)
{
    setContentOwned(new DebugMainComponent(midi::MidiDeviceManager::getInstance()->getLinkCounters()), true);
    setUsingNativeTitleBar(false);
    setVisible(true);
    setResizable(true, false);
}

DebugWindow::~DebugWindow()
{
    // Deletes the owned content while the window is still whole, so the page's timer and its
    // reference to the counters end first.
    clearContentComponent();
}

void DebugWindow::closeButtonPressed()
{
    DebugWindowManager::getInstance()->closeDebugWindow();
}
} // namespace p40716_debug
