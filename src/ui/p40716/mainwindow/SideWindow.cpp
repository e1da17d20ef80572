#include "ui/p40716/mainwindow/SideWindow.h"

#include "app/p40716/preferences/PreferencesData.h"
#include "ui/p40716/lookandfeel/ImageResources.h"
#include "ui/p40716/mainwindow/MainWindowManager.h"
#include "ui/p40716/mainwindow/WindowPlacement.h"

namespace p40716_ui
{
namespace
{
const juce::Component* shownMainWindow()
{
    if (!MainWindowManager::hasInstance())
        return nullptr;
    const auto* window = MainWindowManager::getInstance()->getMainWindow();
    return window != nullptr && window->isOnDesktop() ? window : nullptr;
}

// The window's frame around its content, where the window manager has told it.
juce::BorderSize<int> frameOf(const juce::Component& window)
{
    if (auto* peer = window.getPeer())
        if (const auto frame = peer->getFrameSizeIfPresent())
            return *frame;
    return {};
}
} // namespace

SideWindow::SideWindow(const juce::String& title, juce::uint32 background, PlacementKeys keysToUse,
                       p40716_preferences::PreferencesData& preferencesToUse, juce::Component* content)
    : juce::DocumentWindow(title, juce::Colour(background), juce::DocumentWindow::closeButton, true),
      keys(keysToUse), preferences(preferencesToUse)
{
    // Native before the content, so that the window fits the content without the framework's
    // border, as the main window does.
    setUsingNativeTitleBar(true);
    setContentOwned(content, true);
    // After the content, so that its parts take the look as they are made again.
    setLookAndFeel(&look.get());
    restorePlacement();
    setIcon(ImageResources::get(EmbeddedImage::applicationIcon));
    setVisible(true);
    setResizable(true, false);
}

SideWindow::~SideWindow()
{
    preferences.setInt(keys.x, rememberedBounds.getX());
    preferences.setInt(keys.y, rememberedBounds.getY());
    preferences.setInt(keys.width, rememberedBounds.getWidth());
    preferences.setInt(keys.height, rememberedBounds.getHeight());
    clearContentComponent();
    setLookAndFeel(nullptr);
}

void SideWindow::restorePlacement()
{
    const auto placement = WindowPlacement::fromStoredValues(
        preferences.getInt(keys.x, -1), preferences.getInt(keys.y, -1),
        preferences.getInt(keys.width, getWidth()), preferences.getInt(keys.height, getHeight()));
    if (placement.centred)
    {
        placeBesideMainWindow(placement.bounds.getWidth(), placement.bounds.getHeight());
        return;
    }
    setBounds(placement.bounds);
    rememberedBounds = placement.bounds;
}

void SideWindow::placeBesideMainWindow(int width, int height)
{
    // Centred over the main window it would hide the program list its programs are dragged to.
    const auto* mainWindow = shownMainWindow();
    if (mainWindow == nullptr)
    {
        centreWithSize(width, height);
        return;
    }
    const auto mainFrame = frameOf(*mainWindow);
    const auto ownFrame = frameOf(*this);
    const auto screen =
        juce::Desktop::getInstance().getDisplays().getDisplayForRect(mainWindow->getScreenBounds());
    const auto screenArea = screen != nullptr ? screen->userArea : mainWindow->getScreenBounds();
    const auto outer =
        besideWindow(mainFrame.addedTo(mainWindow->getScreenBounds()), width + ownFrame.getLeftAndRight(),
                     height + ownFrame.getTopAndBottom(), screenArea);
    setBounds(ownFrame.subtractedFrom(outer));
}

void SideWindow::moved()
{
    juce::DocumentWindow::moved();
    rememberedBounds = getBounds();
}

void SideWindow::resized()
{
    juce::DocumentWindow::resized();
    rememberedBounds = getBounds();
}
} // namespace p40716_ui
