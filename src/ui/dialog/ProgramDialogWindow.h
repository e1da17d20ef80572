#pragma once

#include "ui/lookandfeel/ApplicationLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
// The window every dialog of the program shows in. It draws its own title bar in the program's
// look (graphite, the title on the left, a close button and nothing else) instead of asking the
// window manager for one: window managers such as openbox put minimise and maximise buttons on
// every framed window whatever the window asks for, and cut a title short to fit their icons.
// The window is as wide as its content or its title, whichever is wider, and exactly as high as
// its content and title bar. It moves by its title bar; Escape and the close button end it
// with 0.
class ProgramDialogWindow : public juce::DialogWindow
{
public:
    static constexpr int titleBarHeight = 28;

    // The content is not owned. Its width grows to the title's when the title is wider.
    ProgramDialogWindow(const juce::String& title, juce::Component& content);
    ~ProgramDialogWindow() override;

    // The narrowest window that shows the whole title beside the close button.
    static int widthForTitle(const juce::String& title);

    void closeButtonPressed() override;

private:
    juce::SharedResourcePointer<ApplicationLookAndFeel> look;

    JUCE_DECLARE_NON_COPYABLE(ProgramDialogWindow)
};
} // namespace ui
