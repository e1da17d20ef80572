#include "ui/dialog/ModalDialogPresenter.h"

namespace ui
{
namespace
{
class DialogWindowPresenter : public ModalDialogPresenter
{
public:
    int present(juce::Component& content, const juce::String& title) override
    {
        juce::DialogWindow::LaunchOptions options;
        options.content.setNonOwned(&content);
        options.dialogTitle = title;
        options.dialogBackgroundColour = juce::Colours::white;
        options.escapeKeyTriggersCloseButton = true;
        options.useNativeTitleBar = true;
        options.resizable = false;
        return options.runModal();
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
