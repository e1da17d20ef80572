/*
 * Recolours popup menus and the menu bar on top of the stock drawing. Popup items are drawn by
 * LookAndFeel_V2, with the shortcut text first passed through shortcutText. A highlighted item
 * gets its own fill, and the stock item is drawn over it in white. Menu bar items share one fixed
 * width, a divider on the right and font heights taken from constants, while the popup font is
 * looked up in FontLibrary by name.
 */
#include "ui/p40716/lookandfeel/DefaultLookAndFeel.h"

#include "app/text/ShortcutText.h"
#include "ui/FontLibrary.h"

namespace p40716_ui
{
// Both languages read at one size: the named menu font takes a family that covers Japanese
// when the language is Japanese.
DefaultLookAndFeel::DefaultLookAndFeel() = default;

void DefaultLookAndFeel::drawPopupMenuBackground(juce::Graphics& g, int, int)
{
    // The whole popup background is one flat colour; the width and height go unused.
    g.fillAll(juce::Colour(popupMenuBackgroundColour));
}

void DefaultLookAndFeel::drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area,
                                           bool isSeparator, bool isActive, bool isHighlighted, bool isTicked,
                                           bool hasSubMenu, const juce::String& text,
                                           const juce::String& shortcutKeyText, const juce::Drawable* icon,
                                           const juce::Colour* textColour)
{
    const auto shortcut = application::shortcutText(shortcutKeyText);
    // Separators and plain items go straight to the stock drawing with the highlight forced off,
    // so the stock highlight never appears.
    if (isSeparator || !isHighlighted)
    {
        juce::LookAndFeel_V2::drawPopupMenuItem(g, area, isSeparator, isActive, false, isTicked, hasSubMenu,
                                                text, shortcut, icon, textColour);
        return;
    }
    // The stock item drawn unhighlighted in white over our own highlight.
    g.setColour(juce::Colour(highlightColour));
    // Shrinking the area by 1 leaves a one-pixel margin of background around the highlight.
    g.fillRect(area.reduced(1));
    const auto white = juce::Colours::white;
    // The separator flag is false here because that case returned above. Any caller-given text
    // colour is replaced by white on a highlighted item.
    juce::LookAndFeel_V2::drawPopupMenuItem(g, area, false, isActive, false, isTicked, hasSubMenu, text,
                                            shortcut, icon, &white);
}

juce::Font DefaultLookAndFeel::getPopupMenuFont()
{
    return ui::FontLibrary::getInstance()->getFont("PopupMenuxLookAndFeel");
}

void DefaultLookAndFeel::drawMenuBarBackground(juce::Graphics& g, int width, int height, bool,
                                               juce::MenuBarComponent&)
{
    g.fillAll(juce::Colour(menuBarColour));
    g.setColour(juce::Colours::black);
    // A 0.5-pixel black line along the bottom edge separates the bar from what lies below it.
    g.drawLine(0.0f, (float)height, (float)width, (float)height, 0.5f);
}

int DefaultLookAndFeel::getMenuBarItemWidth(juce::MenuBarComponent&, int, const juce::String&)
{
    // Every item has the same width, whatever its text.
    return menuBarItemWidth;
}

juce::Font DefaultLookAndFeel::getMenuBarFont(juce::MenuBarComponent&, int, const juce::String&)
{
    return juce::Font((float)menuBarFontHeight, juce::Font::plain);
}

void DefaultLookAndFeel::drawMenuBarItem(juce::Graphics& g, int width, int height, int,
                                         const juce::String& itemText, bool isMouseOverItem, bool isMenuOpen,
                                         bool, juce::MenuBarComponent&)
{
    if (isMenuOpen)
        g.fillAll(juce::Colour(highlightColour));
    else if (isMouseOverItem)
        g.fillAll(juce::Colour(ui::palette::menuHover));
    g.setColour(juce::Colours::black);
    // A thin black line at the right edge divides each item from the next.
    g.drawLine((float)width, 0.0f, (float)width, (float)height, 0.5f);
    // Text is white on the open-menu highlight and black otherwise, hover included.
    g.setColour(isMenuOpen ? juce::Colours::white : juce::Colours::black);
    g.setFont(juce::Font((float)menuBarItemFontHeight, juce::Font::plain));
    // Text too wide for the fixed item width is cut without an ellipsis.
    g.drawText(itemText, 0, 0, width, height, juce::Justification::centred, false);
}
} // namespace p40716_ui
