/*
 * Draws a tab's caption in the font library's "TabBarButton" font, turned to read along the bar
 * for side tabs. It measures the text area along and across the bar and sizes the font to half the
 * depth. It then builds a transform that rotates and moves the text into place, picks the text
 * colour, and draws the trimmed caption into a length × depth box in that transformed space.
 */
#include "ui/p40716/lookandfeel/TabBarButtonComponentLookAndFeel.h"

#include "ui/FontLibrary.h"

void TabBarButtonComponentLookAndFeel::drawTabButtonText(juce::TabBarButton& button, juce::Graphics& g,
                                                         bool isMouseOver, bool isMouseDown)
{
    const auto area = button.getTextArea().toFloat();
    auto length = area.getWidth();
    auto depth = area.getHeight();
    const auto& bar = button.getTabbedButtonBar();
    // On a side bar the text runs up or down the tab: a 30×120 text area gives length 120, depth
    // 30 and a font 15 high.
    if (bar.isVertical())
        std::swap(length, depth);

    auto font = ui::FontLibrary::getInstance()->getFont("TabBarButton");
    font.setHeight(depth / 2.0f);
    // The underline marks the tab that has keyboard focus.
    font.setUnderline(button.hasKeyboardFocus(false));

    juce::AffineTransform transform;
    switch (bar.getOrientation())
    {
    case juce::TabbedButtonBar::TabsAtLeft:
        // Left tabs turn a quarter anticlockwise and have their origin moved to the area's
        // bottom-left, so the text reads from bottom to top. Right tabs turn the other way from
        // the top-right.
        transform = transform.rotated(juce::MathConstants<float>::pi * -0.5f)
                        .translated(area.getX(), area.getBottom());
        break;
    case juce::TabbedButtonBar::TabsAtRight:
        transform =
            transform.rotated(juce::MathConstants<float>::pi * 0.5f).translated(area.getRight(), area.getY());
        break;
    case juce::TabbedButtonBar::TabsAtTop:
    case juce::TabbedButtonBar::TabsAtBottom:
        transform = transform.translated(area.getX(), area.getY());
        break;
    }

    juce::Colour colour;
    // The front tab's own colour is used first, if it is set on the button or on this look. Next
    // comes the general tab text colour, and last a colour contrasting with the tab background.
    if (button.isFrontTab() && (button.isColourSpecified(juce::TabbedButtonBar::frontTextColourId) ||
                                isColourSpecified(juce::TabbedButtonBar::frontTextColourId)))
        colour = button.findColour(juce::TabbedButtonBar::frontTextColourId);
    else if (button.isColourSpecified(juce::TabbedButtonBar::tabTextColourId) ||
             isColourSpecified(juce::TabbedButtonBar::tabTextColourId))
        colour = button.findColour(juce::TabbedButtonBar::tabTextColourId);
    else
        colour = button.getTabBackgroundColour().contrasting();

    // A disabled tab draws at 0.3 alpha, a hovered or pressed one at full alpha, and any other at
    // 0.8.
    const auto alpha = button.isEnabled() ? ((isMouseOver || isMouseDown) ? 1.0f : 0.8f) : 0.3f;
    g.setColour(colour.withMultipliedAlpha(alpha));
    g.setFont(font);
    g.addTransform(transform);
    // The caption may wrap to one line per 12 pixels of depth, at least one: a depth of 30 allows
    // two lines.
    g.drawFittedText(button.getButtonText().trim(), 0, 0, (int)length, (int)depth,
                     juce::Justification::centred, juce::jmax(1, (int)depth / 12), 0.7f);
}
