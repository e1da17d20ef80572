/*
 * Creates the single tooltip window with the manager's delay, and destroys it by releasing its
 * owning pointer. The null parent puts the window on the desktop.
 */
#include "ui/p40716/lookandfeel/TooltipWindowManager.h"

namespace p40716_ui
{
void TooltipWindowManager::createTooltipWindow()
{
    if (tooltipWindow == nullptr)
        tooltipWindow = std::make_unique<juce::TooltipWindow>(nullptr, tooltipDelayMs);
}

void TooltipWindowManager::deleteTooltipWindow()
{
    tooltipWindow.reset();
}
} // namespace p40716_ui
