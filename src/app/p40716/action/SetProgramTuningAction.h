#pragma once

#include "app/DocumentEditAction.h"
#include "data/p40716/ProgramData.h"

namespace p40716_action
{
// Sets the microtuning (scale-set byte) of one program of the library.
class SetProgramTuningAction : public application::DocumentEditAction
{
public:
    SetProgramTuningAction(int programIndex, juce::uint8 newScaleSet);

    int getSizeInUnits() override { return 502; }

protected:
    void keepOldState() override;
    void applyChange() override;
    void restoreOldState() override;

private:
    const int programIndex;
    const juce::uint8 newScaleSet;
    p40716_data::ProgramData oldProgram;
};
} // namespace p40716_action
