/*
 * Declares the action that writes one program into the library, keeping the new program from
 * construction and the overwritten one for undo.
 */
#pragma once

#include "app/DocumentEditAction.h"
#include "data/p40716/ProgramData.h"

namespace p40716_action
{
// Replaces one program of the library, image and information.
class SetProgramDataAction : public application::DocumentEditAction
{
public:
    SetProgramDataAction(int programIndex, const p40716_data::ProgramData& newProgram);

    // The weight the undo manager counts against its history size for this action.
    int getSizeInUnits() override { return 996; }

protected:
    void keepOldState() override;
    void applyChange() override;
    void restoreOldState() override;

private:
    const int programIndex;
    const p40716_data::ProgramData newProgram;
    p40716_data::ProgramData oldProgram;
};
} // namespace p40716_action
