#include "ui/p40716/debug/DebugWindow.h"

#include "ui/p40716/debug/DebugMainComponent.h"
#include "ui/p40716/debug/DebugWindowManager.h"

namespace p40716_debug
{
DebugWindow::DebugWindow()
    : juce::DocumentWindow("Debug Window", juce::Colour(backgroundColour), juce::DocumentWindow::closeButton,
                           true)
{
    setContentOwned(new DebugMainComponent(), true);
    setUsingNativeTitleBar(false);
    setVisible(true);
    setResizable(true, false);
}

DebugWindow::~DebugWindow()
{
    clearContentComponent();
}

void DebugWindow::closeButtonPressed()
{
    DebugWindowManager::getInstance()->closeDebugWindow();
}
} // namespace p40716_debug
