#pragma once

namespace p40716_data
{
// Told, on the message thread, that the current program changed or may have been edited.
class CurrentProgramDataObserver
{
public:
    virtual ~CurrentProgramDataObserver() = default;
    virtual void currentProgramChanged() = 0;
};
} // namespace p40716_data
