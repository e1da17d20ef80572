/*
 * Builds the modal window that each dialog shows in, with the program's own title bar and look,
 * and widens borrowed content whose title would not fit. On destruction it detaches the content
 * and the look first, so the window no longer refers to them, and the content stays the caller's.
 */
#include "ui/dialog/ProgramDialogWindow.h"

#include "ui/lookandfeel/Palette.h"

namespace ui
{
ProgramDialogWindow::ProgramDialogWindow(const juce::String& title, juce::Component& content)
    : juce::DialogWindow(title, juce::Colour(palette::page), true, false)
{
    setLookAndFeel(&look.get());
    setUsingNativeTitleBar(false);
    setTitleBarHeight(titleBarHeight);
    setTitleBarTextCentred(false);
    setTitleBarButtonsRequired(juce::DocumentWindow::closeButton, false);
    setResizable(false, false);
    // The content must be at least as wide as the title needs, less the window's left and right
    // borders, because the window adds those borders around the content.
    const int width =
        juce::jmax(content.getWidth(), widthForTitle(title) - getBorderThickness().getLeftAndRight());
    if (width != content.getWidth())
        content.setSize(width, content.getHeight());
    // Passing true resizes the window to its content plus title bar. The centring below therefore
    // uses the final size.
    setContentNonOwned(&content, true);
    centreAroundComponent(juce::TopLevelWindow::getActiveTopLevelWindow(), getWidth(), getHeight());
    addToDesktop();
}

ProgramDialogWindow::~ProgramDialogWindow()
{
    clearContentComponent();
    setLookAndFeel(nullptr);
}

int ProgramDialogWindow::widthForTitle(const juce::String& title)
{
    const auto titleWidth =
        static_cast<int>(std::ceil(ApplicationLookAndFeel::titleBarFont().getStringWidthFloat(title)));
    // The title bar lies inside the window's one-pixel outline.
    return titleWidth + 2 * ApplicationLookAndFeel::titlePadding +
           ApplicationLookAndFeel::titleBarButtonWidth(titleBarHeight) + 2;
}

void ProgramDialogWindow::closeButtonPressed()
{
    // Hiding a modal component ends its modal state with 0, which is the result that Escape and
    // the close button give.
    setVisible(false);
}
} // namespace ui
