/*
 * Declares the program list's look: ARGB colour constants that the drawing reads, and overrides of
 * the V2 scroll-bar and table-header drawing. They take effect on a list once it is given this
 * look.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace p40716_ui
{
// The program list's dark header with white bold column names, and dark scroll bars with
// triangle buttons.
class ProgramListLookAndFeel : public juce::LookAndFeel_V2
{
public:
    // The constants are public, so other code can match these colours.
    static constexpr juce::uint32 headerColour = 0xff3f3f3f;
    static constexpr juce::uint32 scrollbarBackgroundColour = 0xff222222;
    static constexpr juce::uint32 scrollbarThumbColour = 0xff666666;
    static constexpr juce::uint32 scrollbarButtonColour = 0xff444444;
    // The outline colour is the only translucent one here, so the pressed or plain fill shows
    // through the stroke.
    static constexpr juce::uint32 scrollbarButtonOutlineColour = 0x80888888;

    void drawScrollbarButton(juce::Graphics& g, juce::ScrollBar& scrollbar, int width, int height,
                             int buttonDirection, bool isScrollbarVertical, bool isMouseOverButton,
                             bool isButtonDown) override;
    void drawScrollbar(juce::Graphics& g, juce::ScrollBar& scrollbar, int x, int y, int width, int height,
                       bool isScrollbarVertical, int thumbStartPosition, int thumbSize, bool isMouseOver,
                       bool isMouseDown) override;
    void drawTableHeaderBackground(juce::Graphics& g, juce::TableHeaderComponent& header) override;
    void drawTableHeaderColumn(juce::Graphics& g, juce::TableHeaderComponent& header,
                               const juce::String& columnName, int columnId, int width, int height,
                               bool isMouseOver, bool isMouseDown, int columnFlags) override;
};
} // namespace p40716_ui
