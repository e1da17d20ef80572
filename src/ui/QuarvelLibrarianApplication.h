#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The application object. For now it sets up the language, texts, fonts and preferences and
// opens one window titled with the application's localized name; the full start-up sequence
// grows around it.
class quarvelLibrarianApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override;
    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted(const juce::String& commandLine) override;
    void systemRequestedQuit() override;

private:
    std::unique_ptr<juce::DocumentWindow> mainWindow;
};
