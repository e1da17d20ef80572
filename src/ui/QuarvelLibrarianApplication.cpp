#include "ui/QuarvelLibrarianApplication.h"

namespace
{
class MainWindow : public juce::DocumentWindow
{
public:
    explicit MainWindow(const juce::String& title)
        : juce::DocumentWindow(title, juce::Colours::black, juce::DocumentWindow::allButtons)
    {
        setUsingNativeTitleBar(true);
        setResizable(false, false);
        centreWithSize(1000, 700);
        setVisible(true);
    }

    void closeButtonPressed() override { juce::JUCEApplication::getInstance()->systemRequestedQuit(); }
};
} // namespace

const juce::String quarvelLibrarianApplication::getApplicationName() { return "quarvel Sound Librarian"; }

const juce::String quarvelLibrarianApplication::getApplicationVersion() { return "1.0.1.3"; }

bool quarvelLibrarianApplication::moreThanOneInstanceAllowed() { return false; }

void quarvelLibrarianApplication::initialise(const juce::String&)
{
    mainWindow = std::make_unique<MainWindow>(getApplicationName());
}

void quarvelLibrarianApplication::shutdown() { mainWindow.reset(); }

void quarvelLibrarianApplication::anotherInstanceStarted(const juce::String&) {}

void quarvelLibrarianApplication::systemRequestedQuit() { quit(); }
