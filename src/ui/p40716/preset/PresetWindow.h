#pragma once

#include "ui/lookandfeel/ApplicationLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace p40716_preferences
{
class PreferencesData;
}

class PresetListComponent;

namespace p40716_ui
{
// The free-floating window of the preset libraries, drawn in the program's look. Its bounds are kept in the
// preferences between runs; closing it goes through the manager, so it is never deleted inside its own
// callback.
class PresetWindow : public juce::DocumentWindow
{
public:
    static constexpr juce::uint32 backgroundColour = 0xffffffff;

    explicit PresetWindow(p40716_preferences::PreferencesData& preferences);
    ~PresetWindow() override;

    // Puts the window where the preferences say; with no stored position beside the main
    // window, or centred when there is none.
    void restorePlacement();

    // The bounds last moved or resized to, written to the preferences when the window goes.
    juce::Rectangle<int> getRememberedBounds() const { return rememberedBounds; }

    PresetListComponent& getPresetList();

    void closeButtonPressed() override;
    void moved() override;
    void resized() override;

private:
    void placeBesideMainWindow(int width, int height);

    juce::SharedResourcePointer<ui::ApplicationLookAndFeel> look;
    p40716_preferences::PreferencesData& preferences;
    juce::Rectangle<int> rememberedBounds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PresetWindow)
};
} // namespace p40716_ui
