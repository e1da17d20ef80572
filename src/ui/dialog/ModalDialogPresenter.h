#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
// Shows a dialog's content modally and gives the result it ended with. The program shows it
// in its own dialog window (ProgramDialogWindow: the program's title bar, not resizable,
// centred, Escape closes it, closing gives 0); tests install a presenter that answers without a
// modal loop.
class ModalDialogPresenter
{
public:
    virtual ~ModalDialogPresenter() = default;

    // The content is not owned; it stays the caller's after the dialog ended.
    virtual int present(juce::Component& content, const juce::String& title) = 0;

    // Shows through the installed presenter, the dialog window by default.
    static int show(juce::Component& content, const juce::String& title);
    // nullptr brings back the dialog window.
    static void install(ModalDialogPresenter* presenter);
};
} // namespace ui
