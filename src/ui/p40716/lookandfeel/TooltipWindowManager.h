#pragma once

#include "data/Singleton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace p40716_ui
{
// The one tooltip window of the application; it exists while the main window does.
class TooltipWindowManager : public Singleton<TooltipWindowManager>, public juce::DeletedAtShutdown
{
public:
    static constexpr int tooltipDelayMs = 700;

    // A second call keeps the existing window.
    void createTooltipWindow();
    void deleteTooltipWindow();

    juce::TooltipWindow* getTooltipWindow() const { return tooltipWindow.get(); }

private:
    std::unique_ptr<juce::TooltipWindow> tooltipWindow;
};
} // namespace p40716_ui
