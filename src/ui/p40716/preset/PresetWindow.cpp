#include "ui/p40716/preset/PresetWindow.h"

#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "app/text/LocalizedText.h"
#include "ui/p40716/lookandfeel/ImageResources.h"
#include "ui/p40716/mainwindow/MainWindowManager.h"
#include "ui/p40716/mainwindow/WindowPlacement.h"
#include "ui/p40716/preset/PresetListComponent.h"
#include "ui/p40716/preset/PresetWindowManager.h"

namespace keys = p40716_preferences::keys;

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

PresetWindow::PresetWindow(p40716_preferences::PreferencesData& preferencesToUse)
    : juce::DocumentWindow(localizedText("PresetWindowTitle"), juce::Colour(backgroundColour),
                           juce::DocumentWindow::closeButton, true),
      preferences(preferencesToUse)
{
    // Native before the content, so that the window fits the list without the framework's
    // border, as the main window does.
    setUsingNativeTitleBar(true);
    setContentOwned(new PresetListComponent(preferences), true);
    // After the content, so that its parts take the look as they are made again.
    setLookAndFeel(&look.get());
    restorePlacement();
    setIcon(ImageResources::get(EmbeddedImage::applicationIcon));
    setVisible(true);
    setResizable(true, false);
}

PresetWindow::~PresetWindow()
{
    preferences.setInt(keys::presetWindowPositionX, rememberedBounds.getX());
    preferences.setInt(keys::presetWindowPositionY, rememberedBounds.getY());
    preferences.setInt(keys::presetWindowWidth, rememberedBounds.getWidth());
    preferences.setInt(keys::presetWindowHeight, rememberedBounds.getHeight());
    clearContentComponent();
    setLookAndFeel(nullptr);
}

void PresetWindow::restorePlacement()
{
    const auto placement =
        WindowPlacement::fromStoredValues(preferences.getInt(keys::presetWindowPositionX, -1),
                                          preferences.getInt(keys::presetWindowPositionY, -1),
                                          preferences.getInt(keys::presetWindowWidth, getWidth()),
                                          preferences.getInt(keys::presetWindowHeight, getHeight()));

    if (placement.centred)
    {
        placeBesideMainWindow(placement.bounds.getWidth(), placement.bounds.getHeight());
        return;
    }
    setBounds(placement.bounds);
    rememberedBounds = placement.bounds;
}

void PresetWindow::placeBesideMainWindow(int width, int height)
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

PresetListComponent& PresetWindow::getPresetList()
{
    return *static_cast<PresetListComponent*>(getContentComponent());
}

void PresetWindow::closeButtonPressed()
{
    PresetWindowManager::getInstance()->closePresetWindow();
}

void PresetWindow::moved()
{
    juce::DocumentWindow::moved();
    rememberedBounds = getBounds();
}

void PresetWindow::resized()
{
    juce::DocumentWindow::resized();
    rememberedBounds = getBounds();
}
} // namespace p40716_ui
