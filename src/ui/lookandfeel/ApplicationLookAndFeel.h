#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
// The program's one look: flat buttons, real check boxes and a colour for every kind of
// component the program shows (labels, text editors and their caret and selection, buttons,
// check boxes, combo boxes and their lists, menus, tree views, tables, progress bars, slider
// text boxes, tooltips, alert windows, file browsers), all from the palette. It is the
// framework's default look while the program runs; dialogs, the communication dialog and the
// preset window also take it by themselves, so they read the same wherever they are shown.
// Controls that are switched off keep a readable text instead of the stock half-transparent one.
class ApplicationLookAndFeel : public juce::LookAndFeel_V4
{
public:
    ApplicationLookAndFeel();

    // The palette as the framework's colour scheme.
    static ColourScheme paletteColourScheme();

    void drawLabel(juce::Graphics& g, juce::Label& label) override;
    void drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText(juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                        bool shouldDrawButtonAsDown) override;
    void drawToggleButton(juce::Graphics& g, juce::ToggleButton& button, bool shouldDrawButtonAsHighlighted,
                          bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont(juce::TextButton& button, int buttonHeight) override;
    juce::Font getComboBoxFont(juce::ComboBox& box) override;
    juce::Font getPopupMenuFont() override;

    // The title bar of a window the program frames itself: graphite, the title on the left in
    // the bold body font, a close button at the right (the only button such a window has).
    void drawDocumentWindowTitleBar(juce::DocumentWindow& window, juce::Graphics& g, int w, int h,
                                    int titleSpaceX, int titleSpaceW, const juce::Image* icon,
                                    bool drawTitleTextOnLeft) override;
    juce::Button* createDocumentWindowButton(int buttonType) override;
    void drawResizableWindowBorder(juce::Graphics& g, int w, int h, const juce::BorderSize<int>& border,
                                   juce::ResizableWindow& window) override;

    static juce::Font titleBarFont();
    // The width of a title-bar button in a bar of the given height (the framework's placing).
    static int titleBarButtonWidth(int titleBarHeight);
    // Where a title bar of the given size writes its title: between the padding on the left and
    // the close button on the right.
    static juce::Rectangle<int> titleTextArea(int titleBarWidth, int titleBarHeight);
    static constexpr int titlePadding = 12;

private:
    void setPaletteColours();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ApplicationLookAndFeel)
};
} // namespace ui
