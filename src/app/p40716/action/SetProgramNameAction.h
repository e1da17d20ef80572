#pragma once

#include "app/DocumentEditAction.h"
#include "data/p40716/ProgramData.h"

namespace p40716_action
{
// Renames one program of the library in place. Like every action it keeps the program as it
// is when performed, so a redo after other changes restores the right state.
class SetProgramNameAction : public application::DocumentEditAction
{
public:
    SetProgramNameAction(int programIndex, const juce::String& newName);

    int getSizeInUnits() override { return 520; }

protected:
    void keepOldState() override;
    void applyChange() override;
    void restoreOldState() override;

private:
    const int programIndex;
    const juce::String newName;
    p40716_data::ProgramData oldProgram;
};
} // namespace p40716_action
