/*
 * Styles a dialog's list box and places a heading, the list and a row of buttons from the dialog's
 * current size. Because layOut reads the width and height on every call, it can be run again on
 * each resize.
 */
#include "ui/dialog/ListDialogLayout.h"

#include "ui/lookandfeel/Palette.h"

namespace ui::list_dialog
{
namespace
{
constexpr int margin = 16;
constexpr int headingHeight = 20;
constexpr int listTop = 40;
constexpr int buttonWidth = 94;
constexpr int buttonHeight = 24;
constexpr int buttonGap = 8;
constexpr int buttonRowHeight = 48;
} // namespace

void setUpList(juce::ListBox& list, juce::ListBoxModel& model)
{
    list.setModel(&model);
    list.setRowHeight(20);
    list.setOutlineThickness(1);
    list.setColour(juce::ListBox::backgroundColourId, juce::Colour(palette::field));
    list.setColour(juce::ListBox::outlineColourId, juce::Colour(palette::fieldOutline));
}

void layOut(const juce::Component& dialog, juce::Label& heading, juce::ListBox& list,
            std::initializer_list<juce::Button*> buttonsFromTheRight)
{
    const int width = dialog.getWidth();
    const int height = dialog.getHeight();
    heading.setBounds(margin, 12, width - 2 * margin, headingHeight);
    // The list starts at y 40 and stops 48 pixels above the bottom. In a dialog 300 high it is 212
    // high, which leaves room for the button row, whose buttons sit 36 pixels above the bottom
    // edge.
    list.setBounds(margin, listTop, width - 2 * margin, height - listTop - buttonRowHeight);
    int right = width - margin;
    // Each button's right edge steps 102 pixels to the left. In a dialog 400 wide, the first
    // button spans 290 to 384 and the second 188 to 282.
    for (auto* button : buttonsFromTheRight)
    {
        button->setBounds(right - buttonWidth, height - 36, buttonWidth, buttonHeight);
        right -= buttonWidth + buttonGap;
    }
}
} // namespace ui::list_dialog
