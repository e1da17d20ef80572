#pragma once

#include "ui/p40716/mainwindow/SideWindow.h"

class PresetListComponent;

namespace p40716_ui
{
// The free-floating window of the preset libraries. Closing it goes through the manager, so it
// is never deleted inside its own callback.
class PresetWindow : public SideWindow
{
public:
    static constexpr juce::uint32 backgroundColour = 0xffffffff;

    explicit PresetWindow(p40716_preferences::PreferencesData& preferences);

    PresetListComponent& getPresetList();

    void closeButtonPressed() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PresetWindow)
};
} // namespace p40716_ui
