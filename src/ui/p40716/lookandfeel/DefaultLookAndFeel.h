#pragma once

#include "ui/lookandfeel/ApplicationLookAndFeel.h"
#include "ui/lookandfeel/Palette.h"

namespace p40716_ui
{
// The main window's look: a light grey menu bar of equal-width titles, translucent menus and
// dark red for the open title and the highlighted item, drawn as the classic stock menus.
// Everything else is the program's look. Menus have one size in every language.
class DefaultLookAndFeel : public ui::ApplicationLookAndFeel
{
public:
    static constexpr juce::uint32 highlightColour = ui::palette::accent;
    static constexpr juce::uint32 menuBarColour = ui::palette::menuBar;
    static constexpr juce::uint32 popupMenuBackgroundColour = 0x99d3d3d3;
    static constexpr int menuBarItemWidth = 100;

    DefaultLookAndFeel();

    int getMenuBarFontHeight() const { return menuBarFontHeight; }
    int getMenuBarItemFontHeight() const { return menuBarItemFontHeight; }

    void drawPopupMenuBackground(juce::Graphics& g, int width, int height) override;
    void drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                           bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                           const juce::String& text, const juce::String& shortcutKeyText,
                           const juce::Drawable* icon, const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override;
    void drawMenuBarBackground(juce::Graphics& g, int width, int height, bool isMouseOverBar,
                               juce::MenuBarComponent& menuBar) override;
    int getMenuBarItemWidth(juce::MenuBarComponent& menuBar, int itemIndex,
                            const juce::String& itemText) override;
    juce::Font getMenuBarFont(juce::MenuBarComponent& menuBar, int itemIndex,
                              const juce::String& itemText) override;
    void drawMenuBarItem(juce::Graphics& g, int width, int height, int itemIndex,
                         const juce::String& itemText, bool isMouseOverItem, bool isMenuOpen,
                         bool isMouseOverBar, juce::MenuBarComponent& menuBar) override;

private:
    int menuBarFontHeight = 14;
    int menuBarItemFontHeight = 13;
};
} // namespace p40716_ui
