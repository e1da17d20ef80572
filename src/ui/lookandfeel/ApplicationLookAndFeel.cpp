/*
 * Builds the program's look on the framework's V4 look. The constructor first passes the palette
 * as a colour scheme, then overrides single colour ids from a table, and the draw methods read
 * those ids back through findColour. Labels, text buttons and toggle buttons that are switched off
 * take their text colour from textColourFor instead of fading. Windows the program frames get a
 * graphite title bar, their own close button and a border in the title bar's colour. The static
 * title helpers let other code compute the same title area.
 */
#include "ui/lookandfeel/ApplicationLookAndFeel.h"

#include "ui/lookandfeel/Palette.h"

namespace ui
{
namespace
{
// Wraps a 0xAARRGGBB palette value; the top byte is alpha, so 0x00000000 is fully transparent.
juce::Colour colour(juce::uint32 argb)
{
    return juce::Colour(argb);
}

// The text colour of a control: its own when it is on, the palette's readable grey when off.
juce::Colour textColourFor(const juce::Component& component, juce::Colour enabledColour)
{
    // Called for labels, text buttons and toggle buttons in this look.
    return component.isEnabled() ? enabledColour : colour(palette::disabledText);
}

// The close button of the title bars the program draws: a cross in the title's colour, on the
// accent under the pointer.
class TitleBarCloseButton : public juce::Button
{
public:
    // "close" is only the component's name; the cross is painted, not written.
    TitleBarCloseButton() : juce::Button("close") {}

    void paintButton(juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                     bool shouldDrawButtonAsDown) override
    {
        // Hover and press both light the accent; otherwise the button blends into the title bar.
        g.fillAll(colour(shouldDrawButtonAsHighlighted || shouldDrawButtonAsDown ? palette::accent
                                                                                 : palette::titleBar));
        // The cross is 34% of the shorter side: on a 30x36 button, side = 30 * 0.34 = 10.2 pixels,
        // centred in the button.
        const auto side = (float)juce::jmin(getWidth(), getHeight()) * 0.34f;
        const auto cross = getLocalBounds().toFloat().withSizeKeepingCentre(side, side);
        g.setColour(colour(palette::titleBarText));
        // Two 1.6-pixel diagonals of that centred square make the cross.
        g.drawLine({cross.getTopLeft(), cross.getBottomRight()}, 1.6f);
        g.drawLine({cross.getTopRight(), cross.getBottomLeft()}, 1.6f);
    }
};
} // namespace

// The base class receives the scheme before setPaletteColours runs, so the table's entries
// override whatever the scheme gives those ids.
ApplicationLookAndFeel::ApplicationLookAndFeel() : juce::LookAndFeel_V4(paletteColourScheme())
{
    setPaletteColours();
}

juce::LookAndFeel_V4::ColourScheme ApplicationLookAndFeel::paletteColourScheme()
{
    // Positional: the nine values follow the scheme's order of window background, widget
    // background, menu background, outline, default text, default fill, highlighted text,
    // highlighted fill and menu text.
    return {palette::page,         palette::field,  palette::menuBackground,
            palette::fieldOutline, palette::text,   palette::buttonOutline,
            palette::accentText,   palette::accent, palette::menuText};
}

void ApplicationLookAndFeel::setPaletteColours()
{
    using namespace palette;
    // Zero alpha hides a background, outline or shadow entirely.
    const juce::uint32 transparent = 0x00000000;

    // One id-to-colour table keeps every override in one place. The ComboBox outline row sits with
    // the buttons because drawButtonBackground reads that id for every button's outline.
    const struct
    {
        int id;
        juce::uint32 argb;
    } paletteColours[] = {
        {juce::ResizableWindow::backgroundColourId, page},
        {juce::DocumentWindow::textColourId, text},

        {juce::Label::textColourId, text},
        {juce::Label::backgroundColourId, transparent},
        {juce::Label::outlineColourId, transparent},
        {juce::Label::textWhenEditingColourId, text},
        {juce::Label::backgroundWhenEditingColourId, field},
        {juce::Label::outlineWhenEditingColourId, focusOutline},

        {juce::TextEditor::backgroundColourId, field},
        {juce::TextEditor::textColourId, text},
        {juce::TextEditor::highlightColourId, accent},
        {juce::TextEditor::highlightedTextColourId, accentText},
        {juce::TextEditor::outlineColourId, fieldOutline},
        {juce::TextEditor::focusedOutlineColourId, focusOutline},
        {juce::TextEditor::shadowColourId, transparent},
        {juce::CaretComponent::caretColourId, text},

        {juce::TextButton::buttonColourId, buttonFace},
        {juce::TextButton::buttonOnColourId, accent},
        {juce::TextButton::textColourOffId, text},
        {juce::TextButton::textColourOnId, accentText},
        {juce::ComboBox::outlineColourId, buttonOutline},

        {juce::ToggleButton::textColourId, text},
        {juce::ToggleButton::tickColourId, accent},
        {juce::ToggleButton::tickDisabledColourId, disabledText},

        {juce::ComboBox::backgroundColourId, field},
        {juce::ComboBox::textColourId, text},
        {juce::ComboBox::arrowColourId, text},
        {juce::ComboBox::buttonColourId, buttonFace},
        {juce::ComboBox::focusedOutlineColourId, focusOutline},

        {juce::PopupMenu::backgroundColourId, menuBackground},
        {juce::PopupMenu::textColourId, menuText},
        {juce::PopupMenu::headerTextColourId, menuText},
        {juce::PopupMenu::highlightedBackgroundColourId, accent},
        {juce::PopupMenu::highlightedTextColourId, accentText},

        {juce::ListBox::backgroundColourId, field},
        {juce::ListBox::outlineColourId, fieldOutline},
        {juce::ListBox::textColourId, text},

        {juce::TreeView::backgroundColourId, field},
        {juce::TreeView::linesColourId, fieldOutline},
        {juce::TreeView::selectedItemBackgroundColourId, accent},
        {juce::TreeView::dragAndDropIndicatorColourId, accent},

        {juce::TableHeaderComponent::backgroundColourId, graphite},
        {juce::TableHeaderComponent::textColourId, graphiteText},
        {juce::TableHeaderComponent::outlineColourId, fieldOutline},
        {juce::TableHeaderComponent::highlightColourId, 0x33ffffff},

        {juce::ScrollBar::thumbColourId, buttonOutline},
        {juce::ScrollBar::trackColourId, transparent},
        {juce::ScrollBar::backgroundColourId, transparent},

        {juce::Slider::backgroundColourId, progressTrack},
        {juce::Slider::trackColourId, progressFill},
        {juce::Slider::thumbColourId, accent},
        {juce::Slider::textBoxTextColourId, text},
        {juce::Slider::textBoxBackgroundColourId, transparent},
        {juce::Slider::textBoxHighlightColourId, accent},
        {juce::Slider::textBoxOutlineColourId, fieldOutline},

        {juce::ProgressBar::backgroundColourId, progressTrack},
        {juce::ProgressBar::foregroundColourId, progressFill},

        {juce::GroupComponent::outlineColourId, fieldOutline},
        {juce::GroupComponent::textColourId, text},

        {juce::TooltipWindow::backgroundColourId, graphite},
        {juce::TooltipWindow::textColourId, graphiteText},
        {juce::TooltipWindow::outlineColourId, fieldOutline},
        {juce::BubbleComponent::backgroundColourId, page},
        {juce::BubbleComponent::outlineColourId, fieldOutline},

        {juce::AlertWindow::backgroundColourId, page},
        {juce::AlertWindow::textColourId, text},
        {juce::AlertWindow::outlineColourId, fieldOutline},

        {juce::HyperlinkButton::textColourId, accent},

        {juce::DirectoryContentsDisplayComponent::highlightColourId, accent},
        {juce::DirectoryContentsDisplayComponent::textColourId, text},
        {juce::DirectoryContentsDisplayComponent::highlightedTextColourId, accentText},
        {juce::FileBrowserComponent::currentPathBoxBackgroundColourId, field},
        {juce::FileBrowserComponent::currentPathBoxTextColourId, text},
        {juce::FileBrowserComponent::currentPathBoxArrowColourId, text},
        {juce::FileBrowserComponent::filenameBoxBackgroundColourId, field},
        {juce::FileBrowserComponent::filenameBoxTextColourId, text},
        {juce::FileChooserDialogBox::titleTextColourId, text},
    };

    // Each row becomes a setColour on this look; setting an id again replaces its colour.
    for (const auto& entry : paletteColours)
        setColour(entry.id, colour(entry.argb));
}

void ApplicationLookAndFeel::drawLabel(juce::Graphics& g, juce::Label& label)
{
    // Both states fill the background first. With the table's transparent label background this
    // shows nothing unless a label sets its own colour.
    g.fillAll(label.findColour(juce::Label::backgroundColourId));

    // While the label is being edited its text editor shows the text, so only the editing outline
    // is drawn here.
    if (!label.isBeingEdited())
    {
        const auto font = getLabelFont(label);
        g.setColour(textColourFor(label, label.findColour(juce::Label::textColourId)));
        g.setFont(font);

        const auto textArea = getLabelBorderSize(label).subtractedFrom(label.getLocalBounds());
        // The line count is how many font heights fit: a 40-pixel text area with a 15-pixel font
        // gives 2 lines, and jmax keeps at least one for a short label.
        g.drawFittedText(label.getText(), textArea, label.getJustificationType(),
                         juce::jmax(1, (int)((float)textArea.getHeight() / font.getHeight())),
                         label.getMinimumHorizontalScale());
        // Each branch chooses the outline colour, and the one drawRect after the if uses it. With
        // the transparent default the outline is invisible.
        g.setColour(label.findColour(juce::Label::outlineColourId));
    }
    else
    {
        g.setColour(label.findColour(juce::Label::outlineWhenEditingColourId));
    }
    g.drawRect(label.getLocalBounds());
}

void ApplicationLookAndFeel::drawButtonBackground(juce::Graphics& g, juce::Button& button,
                                                  const juce::Colour& backgroundColour,
                                                  bool shouldDrawButtonAsHighlighted,
                                                  bool shouldDrawButtonAsDown)
{
    // Flat: one fill and a thin outline, a shade darker under the mouse and when pressed.
    constexpr float cornerSize = 3.0f;
    // The half-pixel inset keeps the 1-pixel outline inside the bounds.
    const auto bounds = button.getLocalBounds().toFloat().reduced(0.5f);

    // Disabled buttons fade to 60% alpha. Pressed takes precedence over hover, so a pressed button
    // under the pointer is darkened by 0.15 only.
    auto fill = backgroundColour.withMultipliedAlpha(button.isEnabled() ? 1.0f : 0.6f);
    if (shouldDrawButtonAsDown)
        fill = fill.darker(0.15f);
    else if (shouldDrawButtonAsHighlighted)
        fill = fill.darker(0.06f);

    g.setColour(fill);
    g.fillRoundedRectangle(bounds, cornerSize);
    // Keyboard focus, including focus in a child through the true, swaps the outline for the focus
    // colour. Otherwise the ComboBox outline id from the table is used.
    g.setColour(button.hasKeyboardFocus(true) ? colour(palette::focusOutline)
                                              : button.findColour(juce::ComboBox::outlineColourId));
    g.drawRoundedRectangle(bounds, cornerSize, 1.0f);
}

void ApplicationLookAndFeel::drawButtonText(juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // Font and colour ignore hover and press; only the toggle state picks the colour id.
    const auto font = getTextButtonFont(button, button.getHeight());
    g.setFont(font);
    const auto colourId =
        button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;
    g.setColour(textColourFor(button, button.findColour(colourId)));

    // The side inset is a third of the height, capped at 6: a 15-pixel button gets 5, a 30-pixel
    // one gets 6.
    const int indent = juce::jmin(6, button.getHeight() / 3);
    // Up to two lines, centred within the inset bounds.
    g.drawFittedText(button.getButtonText(), button.getLocalBounds().reduced(indent, 0),
                     juce::Justification::centred, 2);
}

void ApplicationLookAndFeel::drawToggleButton(juce::Graphics& g, juce::ToggleButton& button,
                                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // Text height is 75% of the button height, capped at the body size: a 16-pixel button gives
    // 12, a 24-pixel one gives 15. The tick box is 10% wider than that.
    const auto fontSize = juce::jmin(palette::bodyTextHeight, (float)button.getHeight() * 0.75f);
    const auto tickWidth = fontSize * 1.1f;

    // The box sits 4 pixels from the left and is centred vertically: with height 24 and tick width
    // 16.5, y = 3.75.
    drawTickBox(g, button, 4.0f, ((float)button.getHeight() - tickWidth) * 0.5f, tickWidth, tickWidth,
                button.getToggleState(), button.isEnabled(), shouldDrawButtonAsHighlighted,
                shouldDrawButtonAsDown);

    g.setColour(textColourFor(button, button.findColour(juce::ToggleButton::textColourId)));
    g.setFont(fontSize);
    // Text starts 10 pixels past the rounded tick width, about 6 pixels right of the box given its
    // 4-pixel inset, and may wrap to ten lines.
    g.drawFittedText(
        button.getButtonText(),
        button.getLocalBounds().withTrimmedLeft(juce::roundToInt(tickWidth) + 10).withTrimmedRight(2),
        juce::Justification::centredLeft, 10);
}

juce::Font ApplicationLookAndFeel::getTextButtonFont(juce::TextButton&, int buttonHeight)
{
    // 65% of the height, never above the body size: a 20-pixel button gives 13, and any button of
    // 24 pixels or more gets 15.
    return juce::Font(juce::jmin(palette::bodyTextHeight, (float)buttonHeight * 0.65f));
}

juce::Font ApplicationLookAndFeel::getComboBoxFont(juce::ComboBox& box)
{
    // Combo box text may use 85% of the box height before the same cap.
    return juce::Font(juce::jmin(palette::bodyTextHeight, (float)box.getHeight() * 0.85f));
}

juce::Font ApplicationLookAndFeel::getPopupMenuFont()
{
    return juce::Font(palette::bodyTextHeight);
}

juce::Font ApplicationLookAndFeel::titleBarFont()
{
    return juce::Font(palette::bodyTextHeight, juce::Font::bold);
}

int ApplicationLookAndFeel::titleBarButtonWidth(int titleBarHeight)
{
    // A 30-pixel bar gives a 36-pixel button; the cast truncates, so 26 gives 31.
    return static_cast<int>(titleBarHeight * 1.2);
}

juce::Rectangle<int> ApplicationLookAndFeel::titleTextArea(int titleBarWidth, int titleBarHeight)
{
    // The width leaves the padding on both sides and one button: a 400x30 bar gives x = 12 and
    // width 400 - 24 - 36 = 340.
    return {titlePadding, 0, titleBarWidth - 2 * titlePadding - titleBarButtonWidth(titleBarHeight),
            titleBarHeight};
}

void ApplicationLookAndFeel::drawDocumentWindowTitleBar(juce::DocumentWindow& window, juce::Graphics& g,
                                                        int w, int h, int, int, const juce::Image*, bool)
{
    // A zero width or height leaves nothing to paint.
    if (w * h == 0)
        return;
    g.fillAll(colour(palette::titleBar));
    g.setColour(colour(palette::titleBarText));
    g.setFont(titleBarFont());
    // The dialog window is made wide enough for its title; the ellipsis is the last resort of
    // a window narrower than its screen allows.
    g.drawText(window.getName(), titleTextArea(w, h), juce::Justification::centredLeft, true);
}

juce::Button* ApplicationLookAndFeel::createDocumentWindowButton(int buttonType)
{
    // Only the close button is replaced; any other button type stays the framework's. The caller
    // owns the new button.
    if (buttonType == juce::DocumentWindow::closeButton)
        return new TitleBarCloseButton();
    return juce::LookAndFeel_V4::createDocumentWindowButton(buttonType);
}

void ApplicationLookAndFeel::drawResizableWindowBorder(juce::Graphics& g, int w, int h,
                                                       const juce::BorderSize<int>& border,
                                                       juce::ResizableWindow&)
{
    // A window without a border gets nothing. Otherwise the outline has the top border's
    // thickness, at least one pixel, on all four sides.
    if (border.isEmpty())
        return;
    g.setColour(colour(palette::titleBar));
    g.drawRect(0, 0, w, h, juce::jmax(1, border.getTop()));
}
} // namespace ui
