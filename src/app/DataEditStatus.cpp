#include "app/DataEditStatus.h"

namespace application
{

void DataEditStatus::setEdited()
{
    if (edited)
        return;
    edited = true;
    triggerAsyncUpdate();
}

void DataEditStatus::clearEdited()
{
    if (!edited)
        return;
    edited = false;
    triggerAsyncUpdate();
}

void DataEditStatus::handleAsyncUpdate()
{
    const auto value = edited;
    forEachListener([value](DataEditStatusListener& l) { l.dataEditStatusChanged(value); });
}
} // namespace application
