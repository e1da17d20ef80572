// The framework's floor for start-up: a JUCE application that shows one empty window of the
// librarian's size (790 x 520: the content and the menu bar) with a native title bar, and
// nothing else. The start-up benchmark times it beside the librarian.
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
class BareWindow : public juce::DocumentWindow
{
public:
    BareWindow() : juce::DocumentWindow("Bare JUCE Window", juce::Colours::lightgrey, allButtons, true)
    {
        setUsingNativeTitleBar(true);
        centreWithSize(790, 520);
        setVisible(true);
    }

    void closeButtonPressed() override { juce::JUCEApplication::getInstance()->systemRequestedQuit(); }
};

class BareWindowApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Bare JUCE Window"; }
    const juce::String getApplicationVersion() override { return "1.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }
    void initialise(const juce::String&) override { window = std::make_unique<BareWindow>(); }
    void shutdown() override { window.reset(); }

private:
    std::unique_ptr<BareWindow> window;
};
} // namespace

START_JUCE_APPLICATION(BareWindowApplication)
