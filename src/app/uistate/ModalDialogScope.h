#pragma once

#include <juce_core/juce_core.h>

namespace ui
{
// Held on the stack around showing a modal dialog. When a dialog is already showing the scope
// changes nothing and the caller must show nothing; otherwise it marks a dialog as showing
// until it is left.
class ModalDialogScope
{
public:
    ModalDialogScope();
    ~ModalDialogScope();

    bool isDialogAlreadyShowing() const { return !ownsFlag; }

private:
    bool ownsFlag = false;

    JUCE_DECLARE_NON_COPYABLE(ModalDialogScope)
};
} // namespace ui
