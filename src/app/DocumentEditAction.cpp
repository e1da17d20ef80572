#include "app/DocumentEditAction.h"

#include "app/DataEditStatus.h"

namespace application
{
bool DocumentEditAction::perform()
{
    keepOldState();
    auto* status = DataEditStatus::getInstance();
    wasEdited = status->isEdited();
    applyChange();
    status->setEdited();
    return true;
}

bool DocumentEditAction::undo()
{
    restoreOldState();
    if (!wasEdited)
        DataEditStatus::getInstance()->clearEdited();
    return true;
}
} // namespace application
