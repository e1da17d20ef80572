#include "app/uistate/ModalDialogScope.h"

#include "app/uistate/ModalDialogState.h"

namespace ui
{
ModalDialogScope::ModalDialogScope()
{
    auto* state = ModalDialogState::getInstance();
    if (state->isShowing())
        return;
    state->setShowing(true);
    ownsFlag = true;
}

ModalDialogScope::~ModalDialogScope()
{
    // Only the scope that raised the flag may lower it, or a nested attempt would end the
    // outer dialog's protection.
    if (ownsFlag)
        ModalDialogState::getInstance()->setShowing(false);
}
} // namespace ui
