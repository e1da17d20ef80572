#pragma once

#include "app/DocumentEditAction.h"
#include "data/p40716/TuneOctData.h"

namespace p40716_action
{
// Replaces the notes of one user octave; its programmer and comment stay.
class SetTuneOctDataAction : public application::DocumentEditAction
{
public:
    SetTuneOctDataAction(int octaveIndex, const p40716_data::TuneOctData& newOctave);

    int getSizeInUnits() override { return 180; }

protected:
    void keepOldState() override;
    void applyChange() override;
    void restoreOldState() override;

private:
    const int octaveIndex;
    const p40716_data::TuneOctData newOctave;
    p40716_data::TuneOctData oldOctave;
};
} // namespace p40716_action
