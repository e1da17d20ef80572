#pragma once

#include "app/uistate/SelectedProgramStatusObserver.h"
#include "data/ListenerHolder.h"
#include "data/Singleton.h"

#include <juce_events/juce_events.h>

#include <vector>

namespace ui
{
// The program numbers selected in the program list, in ascending row order. Commands and the
// current program read it; the list and the menus follow it through the observers.
class SelectedProgramStatus : public Singleton<SelectedProgramStatus>,
                              public ListenerHolder<SelectedProgramStatusObserver>,
                              public juce::AsyncUpdater,
                              public juce::DeletedAtShutdown
{
public:
    int getSelectedCount() const;
    // Callers pass 0 <= i < getSelectedCount().
    int getSelected(int i) const;
    void setSelected(std::vector<int> programIndices);

    void handleAsyncUpdate() override;

private:
    friend class Singleton<SelectedProgramStatus>;
    SelectedProgramStatus() = default;

    std::vector<int> selected{0};
};
} // namespace ui
