#pragma once

namespace application
{
// Told on the message thread after the settings changed.
class PreferencesDataChangeBroadcasterObserver
{
public:
    virtual ~PreferencesDataChangeBroadcasterObserver() = default;
    virtual void preferencesDataChanged() = 0;
};
} // namespace application
