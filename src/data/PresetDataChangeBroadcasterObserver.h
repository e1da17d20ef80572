#pragma once

namespace data
{
// Told, on the message thread, that the preset libraries were loaded anew.
class PresetDataChangeBroadcasterObserver
{
public:
    virtual ~PresetDataChangeBroadcasterObserver() = default;
    virtual void presetDataChanged() = 0;
};
} // namespace data
