#pragma once

#include "app/DocumentEditAction.h"
#include "data/p40716/TuneScaleData.h"

namespace p40716_action
{
// Stores the tuning editor's user scale into the library and sends it on. The edit buffer is
// copied at construction, so a redo writes the edit even after the editor moved on; undo
// restores only the library's scale and the editor reloads it on the change notification.
class SetTuneScaleEditAction : public application::DocumentEditAction
{
public:
    explicit SetTuneScaleEditAction(int scaleIndex);

    int getSizeInUnits() override { return 820; }

protected:
    void keepOldState() override;
    void applyChange() override;
    void restoreOldState() override;

private:
    const int scaleIndex;
    const p40716_data::TuneScaleData::Notes editedNotes;
    p40716_data::TuneScaleData oldScale;
};
} // namespace p40716_action
