#pragma once

namespace ui
{
// Told, on the message thread, that the list of selected programs was replaced.
class SelectedProgramStatusObserver
{
public:
    virtual ~SelectedProgramStatusObserver() = default;
    virtual void selectedProgramsChanged() = 0;
};
} // namespace ui
