#pragma once

#include "app/DataEditStatusListener.h"
#include "app/LastSavedFileStatusListener.h"
#include "ui/RepaintFallback.h"
#include "ui/p40716/lookandfeel/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace p40716_preferences
{
class PreferencesData;
}

// The one main window: menu bar, header and the two pages. Its title follows the document's
// file and unsaved-edits flag; its bounds are kept in the preferences between runs.
class MainAppWindow : public juce::DocumentWindow,
                      public application::DataEditStatusListener,
                      public application::LastSavedFileStatusListener
{
public:
    static constexpr juce::uint32 backgroundColour = 0xffd3d3d3;
    static constexpr int menuBarHeight = 20;

    explicit MainAppWindow(p40716_preferences::PreferencesData& preferences);
    ~MainAppWindow() override;

    // Puts the window where the preferences say, or centres it when they hold no position.
    void restorePlacement();

    // The smallest size: the content's preferred size below the menu bar, where every part of
    // both pages shows. At first start the window takes more when the screen has room.
    juce::Rectangle<int> getSmallestBounds() const { return smallestBounds; }

    // The bounds last moved or resized to, written to the preferences when the window goes.
    juce::Rectangle<int> getRememberedBounds() const { return rememberedBounds; }

    void closeButtonPressed() override;
    void moved() override;
    void resized() override;

    void dataEditStatusChanged(bool edited) override;
    void lastSavedFileChanged(const juce::File& file) override;

private:
    void updateTitle();

    p40716_preferences::PreferencesData& preferences;
    juce::Rectangle<int> rememberedBounds;
    juce::Rectangle<int> smallestBounds;
    std::unique_ptr<p40716_ui::DefaultLookAndFeel> lookAndFeel;
    // Every window of the program gets its repaints to the screen without vertical blanks too.
    ui::RepaintFallback repaintFallback{*this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainAppWindow)
};
