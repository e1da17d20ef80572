#pragma once

#include "app/DocumentEditAction.h"
#include "data/p40716/ProgramData.h"

namespace p40716_action
{
// Sets one program's image back to the initial program (cut, clear); its programmer and
// comment stay.
class InitializeProgramDataAction : public application::DocumentEditAction
{
public:
    explicit InitializeProgramDataAction(int programIndex);

    int getSizeInUnits() override { return 500; }

protected:
    void keepOldState() override;
    void applyChange() override;
    void restoreOldState() override;

private:
    const int programIndex;
    p40716_data::ProgramData oldProgram;
};
} // namespace p40716_action
