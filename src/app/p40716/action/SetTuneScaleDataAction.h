#pragma once

#include "app/DocumentEditAction.h"
#include "data/p40716/TuneScaleData.h"

namespace p40716_action
{
// Replaces the notes of one user scale; its programmer and comment stay.
class SetTuneScaleDataAction : public application::DocumentEditAction
{
public:
    SetTuneScaleDataAction(int scaleIndex, const p40716_data::TuneScaleData& newScale);

    int getSizeInUnits() override { return 868; }

protected:
    void keepOldState() override;
    void applyChange() override;
    void restoreOldState() override;

private:
    const int scaleIndex;
    const p40716_data::TuneScaleData newScale;
    p40716_data::TuneScaleData oldScale;
};
} // namespace p40716_action
