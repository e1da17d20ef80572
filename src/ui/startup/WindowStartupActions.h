#pragma once

#include "app/p40716/startup/StartupActions.h"

namespace p40716_application
{
// The deferred start steps as the application carries them out: through the windows and
// the command manager.
class WindowStartupActions : public StartupActions
{
public:
    void showPresetWindow() override;
    void receiveLibrary() override;
};
} // namespace p40716_application
