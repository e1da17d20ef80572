#pragma once

namespace p40716_data
{
// Told, on the message thread, that the user scale being edited changed or was undone.
class CurrentTuneScaleDataObserver
{
public:
    virtual ~CurrentTuneScaleDataObserver() = default;
    virtual void tuningChanged() = 0;
};
} // namespace p40716_data
