/*
 * Stores the showing flag and notifies observers later on the message thread, so several quick
 * changes give one notification.
 */
#include "app/uistate/ModalDialogState.h"

namespace ui
{

void ModalDialogState::setShowing(bool isNowShowing)
{
    showing = isNowShowing;
    triggerAsyncUpdate();
}

void ModalDialogState::handleAsyncUpdate()
{
    forEachListener([](ModalDialogStateObserver& o) { o.modalDialogStateChanged(); });
}
} // namespace ui
