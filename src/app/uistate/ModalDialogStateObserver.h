#pragma once

namespace ui
{
// Told, on the message thread, that a modal dialog started or stopped showing.
class ModalDialogStateObserver
{
public:
    virtual ~ModalDialogStateObserver() = default;
    virtual void modalDialogStateChanged() = 0;
};
} // namespace ui
