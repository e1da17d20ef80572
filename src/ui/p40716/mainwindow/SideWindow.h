#pragma once

#include "ui/lookandfeel/ApplicationLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace p40716_preferences
{
class PreferencesData;
}

namespace p40716_ui
{
// A free-floating window beside the main window (the preset window, the sound collection),
// drawn in the program's look, with a close button only. Its bounds are kept in the
// preferences between runs under the window's own keys; the first time it opens beside the
// main window, where it hides nothing the user drags to.
class SideWindow : public juce::DocumentWindow
{
public:
    struct PlacementKeys
    {
        const char* x;
        const char* y;
        const char* width;
        const char* height;
    };

    // Takes the content; the title is already translated.
    SideWindow(const juce::String& title, juce::uint32 background, PlacementKeys keys,
               p40716_preferences::PreferencesData& preferences, juce::Component* content);
    ~SideWindow() override;

    // Puts the window where the preferences say; with no stored position beside the main
    // window, or centred when there is none.
    void restorePlacement();
    // The bounds last moved or resized to, written to the preferences when the window goes.
    juce::Rectangle<int> getRememberedBounds() const { return rememberedBounds; }

    void moved() override;
    void resized() override;

private:
    void placeBesideMainWindow(int width, int height);

    juce::SharedResourcePointer<ui::ApplicationLookAndFeel> look;
    const PlacementKeys keys;
    p40716_preferences::PreferencesData& preferences;
    juce::Rectangle<int> rememberedBounds;
};
} // namespace p40716_ui
