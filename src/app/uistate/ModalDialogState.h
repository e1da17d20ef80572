#pragma once

#include "app/uistate/ModalDialogStateObserver.h"
#include "data/ListenerHolder.h"
#include "data/Singleton.h"

#include <juce_events/juce_events.h>

namespace ui
{
// Whether one of our modal dialogs, message boxes or file choosers is showing. It is changed
// only through ModalDialogScope, so at most one of them is open at a time.
class ModalDialogState : public Singleton<ModalDialogState>,
                         public ListenerHolder<ModalDialogStateObserver>,
                         public juce::AsyncUpdater,
                         public juce::DeletedAtShutdown
{
public:
    bool isShowing() const { return showing; }

    void handleAsyncUpdate() override;

private:
    friend class Singleton<ModalDialogState>;
    friend class ModalDialogScope;
    ModalDialogState() = default;

    void setShowing(bool isNowShowing);

    bool showing = false;
};
} // namespace ui
