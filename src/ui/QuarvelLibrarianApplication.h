#pragma once

#include "app/p40716/startup/ApplicationStartupProcess.h"
#include "ui/lookandfeel/ApplicationLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace application
{
class InstanceHandover;
class SessionHandover;
} // namespace application

namespace midi
{
class CommunicationDialogRunner;
}

namespace p40716_menu
{
class DialogCommandInteraction;
class MenuWindowCommands;
} // namespace p40716_menu

namespace p40716_application
{
class CollectionFeed;
class DeviceLiveTransmission;
class DiscardQuestion;
class NativeFileDialogs;
class WindowStartupActions;
} // namespace p40716_application

// The application object: creates the program's long-lived objects in a fixed order, opens the
// main window and the MIDI ports, handles the command line (also one handed over by a second
// start), receives the library once the device search has ended, asks before a quit throws
// unsaved edits away and tears the window down at the end.
class quarvelLibrarianApplication : public juce::JUCEApplication
{
public:
    quarvelLibrarianApplication();
    ~quarvelLibrarianApplication() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override;
    void initialise(const juce::String& startCommandLine) override;
    void shutdown() override;
    void anotherInstanceStarted(const juce::String& commandLine) override;
    void systemRequestedQuit() override;

private:
    // True when another instance took the command line and this one must end.
    bool handOverToRunningInstance(const juce::String& commandLine);
    void createSingletons();
    void installAndLoadPresets(const juce::File& preferencesFolder);
    // Receives, saved libraries and the presets go to the sound collection beside the settings.
    void startCollectionFeed(const juce::File& preferencesFolder);
    void installUserInterfaceSeams();
    void processCommandLine(const juce::String& commandLine);

    // Chosen before the start process below makes the device manager.
    const bool virtualDevice;
    p40716_application::ApplicationStartupProcess startupProcess;

    // The framework's default look while the program runs, so that whatever is not given a look
    // of its own (file browsers, tooltips, menus of controls) is drawn from the palette.
    juce::SharedResourcePointer<ui::ApplicationLookAndFeel> lookAndFeel;
    std::unique_ptr<application::InstanceHandover> handover;
    std::unique_ptr<application::SessionHandover> sessionHandover;
    std::unique_ptr<p40716_menu::DialogCommandInteraction> commandInteraction;
    std::unique_ptr<p40716_menu::MenuWindowCommands> windowCommands;
    std::unique_ptr<p40716_application::NativeFileDialogs> fileDialogs;
    std::unique_ptr<p40716_application::DiscardQuestion> discardQuestion;
    std::unique_ptr<p40716_application::WindowStartupActions> startupActions;
    std::unique_ptr<midi::CommunicationDialogRunner> communicationRunner;
    std::unique_ptr<p40716_application::DeviceLiveTransmission> liveTransmission;
    std::unique_ptr<p40716_application::CollectionFeed> collectionFeed;
};
