#include "ui/p40716/mainwindow/MainAppWindow.h"

#include "app/DataEditStatus.h"
#include "app/LastSavedFileStatus.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "ui/WindowSystemFlush.h"
#include "ui/menubar/DesktopMenuBar.h"
#include "ui/p40716/lookandfeel/ImageResources.h"
#include "ui/p40716/lookandfeel/TooltipWindowManager.h"
#include "ui/p40716/mainwindow/MainComponent.h"
#include "ui/p40716/mainwindow/MainWindowCommands.h"
#include "ui/p40716/mainwindow/MainWindowTitle.h"
#include "ui/p40716/mainwindow/WindowPlacement.h"

namespace keys = p40716_preferences::keys;

namespace
{
juce::String applicationName()
{
    auto* application = juce::JUCEApplicationBase::getInstance();
    return application != nullptr ? application->getApplicationName() : juce::String();
}

juce::Array<juce::Rectangle<int>> visibleScreenAreas()
{
    juce::Array<juce::Rectangle<int>> areas;
    for (const auto& display : juce::Desktop::getInstance().getDisplays().displays)
        areas.add(display.userArea);
    return areas;
}
juce::Rectangle<int> primaryScreenArea()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    return display != nullptr ? display->userArea : juce::Rectangle<int>();
}
} // namespace

MainAppWindow::MainAppWindow(p40716_preferences::PreferencesData& preferencesToUse)
    : juce::DocumentWindow(applicationName(), juce::Colour(backgroundColour),
                           juce::DocumentWindow::allButtons, false),
      preferences(preferencesToUse), lookAndFeel(std::make_unique<p40716_ui::DefaultLookAndFeel>())
{
    setLookAndFeel(lookAndFeel.get());
    // Native from the start, so the window fits the content without the framework's border.
    // Both settings are made before the window reaches the desktop: made on a window there,
    // each makes the platform window again.
    setUsingNativeTitleBar(true);
    setResizable(true, false);
    // The menu bar comes first: the window then fits the menu bar and the whole content below
    // it, so the first start shows the complete MICROTUNING page instead of losing its bottom
    // strip to the menu bar.
    auto* commands = p40716_ui::MainWindowCommands::installed();
    if (commands != nullptr)
    {
        setMenuBar(&commands->getMenuBarModel(), menuBarHeight);
        setMenuBarComponent(new ui::DesktopMenuBar(&commands->getMenuBarModel()));
    }
    setContentOwned(new MainComponent(preferences), true);
    smallestBounds = getLocalBounds();
    restorePlacement();
    if (commands != nullptr)
        addKeyListener(commands->getCommandManager().getKeyMappings());

    updateTitle();
    addToDesktop();
    setVisible(true);
    // Painted at once, not when the message loop first turns: start-up goes on to open the
    // ports and read the presets meanwhile.
    if (auto* peer = getPeer())
        peer->performAnyPendingRepaintsNow();
    ui::flushWindowSystem();
    setIcon(p40716_ui::ImageResources::get(p40716_ui::EmbeddedImage::applicationIcon));
    p40716_ui::TooltipWindowManager::getInstance()->createTooltipWindow();

    application::DataEditStatus::getInstance()->addListener(this);
    application::LastSavedFileStatus::getInstance()->addListener(this);
}

MainAppWindow::~MainAppWindow()
{
    preferences.setInt(keys::mainWindowPositionX, rememberedBounds.getX());
    preferences.setInt(keys::mainWindowPositionY, rememberedBounds.getY());
    preferences.setInt(keys::mainWindowWidth, rememberedBounds.getWidth());
    preferences.setInt(keys::mainWindowHeight, rememberedBounds.getHeight());

    application::DataEditStatus::getInstance()->removeListener(this);
    application::LastSavedFileStatus::getInstance()->removeListener(this);
    p40716_ui::TooltipWindowManager::getInstance()->deleteTooltipWindow();

    if (auto* commands = p40716_ui::MainWindowCommands::installed())
        removeKeyListener(commands->getCommandManager().getKeyMappings());
    setMenuBar(nullptr);
    clearContentComponent();
    setLookAndFeel(nullptr);
}

void MainAppWindow::restorePlacement()
{
    const auto placement = p40716_ui::WindowPlacement::fromStoredValues(
        preferences.getInt(keys::mainWindowPositionX, -1), preferences.getInt(keys::mainWindowPositionY, -1),
        preferences.getInt(keys::mainWindowWidth, getWidth()),
        preferences.getInt(keys::mainWindowHeight, getHeight()));

    // Never smaller than at first start, where every part of both pages shows; as large as
    // the screen allows, maximised included.
    using Limits = p40716_ui::WindowPlacement;
    setResizeLimits(smallestBounds.getWidth(), smallestBounds.getHeight(), Limits::maximumWidth,
                    Limits::maximumHeight);
    if (placement.centred)
    {
        // Nothing stored yet: a size that suits the screen, remembered from then on.
        const bool sizeStored = preferences.getInt(keys::mainWindowWidth, -1) >= 0 &&
                                preferences.getInt(keys::mainWindowHeight, -1) >= 0;
        const auto size =
            sizeStored ? placement.bounds : Limits::firstStartSize(primaryScreenArea(), smallestBounds);
        centreWithSize(juce::jmax(size.getWidth(), smallestBounds.getWidth()),
                       juce::jmax(size.getHeight(), smallestBounds.getHeight()));
        return;
    }

    setBoundsConstrained(p40716_ui::keepWithinVisibleArea(placement.bounds, visibleScreenAreas()));
    rememberedBounds = placement.bounds;
}

void MainAppWindow::closeButtonPressed()
{
    if (auto* application = juce::JUCEApplicationBase::getInstance())
        application->systemRequestedQuit();
}

void MainAppWindow::moved()
{
    juce::DocumentWindow::moved();
    rememberedBounds = getBounds();
}

void MainAppWindow::resized()
{
    juce::DocumentWindow::resized();
    rememberedBounds = getBounds();
}

void MainAppWindow::dataEditStatusChanged(bool)
{
    updateTitle();
}

void MainAppWindow::lastSavedFileChanged(const juce::File&)
{
    updateTitle();
}

void MainAppWindow::updateTitle()
{
    setName(p40716_ui::buildMainWindowTitle());
}
