#pragma once

#include "data/Singleton.h"
#include "ui/p40716/mainwindow/MainAppWindow.h"

namespace p40716_ui
{
// Owns the main window from the application's start to its shutdown. The MIDI ports open
// once the window exists and close before it goes.
class MainWindowManager : public Singleton<MainWindowManager>, public juce::DeletedAtShutdown
{
public:
    ~MainWindowManager() override;

    // Shows the window (does nothing while one exists), then opens the ports.
    void createMainWindow();
    // Shows the window only; does nothing while one exists.
    void showMainWindow();
    // Does nothing until the start-up sequence has completed.
    void deleteMainWindow();

    MainAppWindow* getMainWindow() const { return mainWindow.get(); }

private:
    friend class Singleton<MainWindowManager>;
    MainWindowManager() = default;

    std::unique_ptr<MainAppWindow> mainWindow;
};
} // namespace p40716_ui
