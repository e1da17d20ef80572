#pragma once

namespace p40716_data
{
// Told, on the message thread, that the user octave being edited changed or was undone.
class CurrentTuneOctDataObserver
{
public:
    virtual ~CurrentTuneOctDataObserver() = default;
    virtual void tuningChanged() = 0;
};
} // namespace p40716_data
