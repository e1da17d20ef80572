#pragma once

namespace p40716_application
{
// What the deferred start steps ask of the windows and the commands.
class StartupActions
{
public:
    virtual ~StartupActions() = default;

    // Shows the preset window and brings the main window to the front.
    virtual void showPresetWindow() = 0;
    // Runs the "receive the whole library" command as if the user had chosen it.
    virtual void receiveLibrary() = 0;
};
} // namespace p40716_application
