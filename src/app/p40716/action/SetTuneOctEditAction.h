#pragma once

#include "app/DocumentEditAction.h"
#include "data/p40716/TuneOctData.h"

namespace p40716_action
{
// Stores the tuning editor's user octave into the library and sends it on. The edit buffer is
// copied at construction, so a redo writes the edit even after the editor moved on; undo
// restores only the library's octave and the editor reloads it on the change notification.
class SetTuneOctEditAction : public application::DocumentEditAction
{
public:
    explicit SetTuneOctEditAction(int octaveIndex);

    int getSizeInUnits() override { return 128; }

protected:
    void keepOldState() override;
    void applyChange() override;
    void restoreOldState() override;

private:
    const int octaveIndex;
    const p40716_data::TuneOctData::Notes editedNotes;
    p40716_data::TuneOctData oldOctave;
};
} // namespace p40716_action
