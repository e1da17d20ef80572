#include "ui/dialog/ModalDialogPresenter.h"

#include "ui/dialog/ProgramDialogWindow.h"

namespace ui
{
namespace
{
// The window to give the keyboard focus back to once a dialog has closed: the one active
// before it, else the first window shown.
juce::Component* windowToReactivate()
{
    if (auto* active = juce::TopLevelWindow::getActiveTopLevelWindow())
        return active;
    for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
        if (auto* window = juce::TopLevelWindow::getTopLevelWindow(i); window->isShowing())
            return window;
    return nullptr;
}

class DialogWindowPresenter : public ModalDialogPresenter
{
public:
    int present(juce::Component& content, const juce::String& title) override
    {
        const juce::Component::SafePointer<juce::Component> previous(windowToReactivate());
        int result = 0;
        {
            ProgramDialogWindow window(title, content);
            result = window.runModalLoop();
        }
        // Some window managers (openbox) leave the focus nowhere when a dialog closes; the
        // framework's menus close themselves at once in an application without the focus, so
        // the first click on the menu bar opened nothing.
        if (previous != nullptr && previous->isShowing())
            previous->toFront(true);
        return result;
    }
};

ModalDialogPresenter*& installedPresenter()
{
    static ModalDialogPresenter* presenter = nullptr;
    return presenter;
}
} // namespace

int ModalDialogPresenter::show(juce::Component& content, const juce::String& title)
{
    if (auto* presenter = installedPresenter())
        return presenter->present(content, title);
    DialogWindowPresenter window;
    return window.present(content, title);
}

void ModalDialogPresenter::install(ModalDialogPresenter* presenter)
{
    installedPresenter() = presenter;
}
} // namespace ui
