/*
 * Shows two padded text lines in white on a fixed 200 by 40 area. setDisplayTexts pads both lines
 * and repaints.
 */
#include "ui/p40716/mainwindow/ProgramNameDisplayComponent.h"

#include "ui/FontLibrary.h"

ProgramNameDisplayComponent::ProgramNameDisplayComponent()
{
    setSize(200, 40);
}

void ProgramNameDisplayComponent::setDisplayTexts(const juce::String& newLine1, const juce::String& newLine2)
{
    line1 = padDisplayLine(newLine1);
    line2 = padDisplayLine(newLine2);
    repaint();
}

juce::String ProgramNameDisplayComponent::padDisplayLine(const juce::String& text)
{
    // Example: a 6-character line gets 8 - 3 = 5 spaces, and a 5-character line gets 5.5 truncated
    // to 5. Lines of 16 or more characters get no padding.
    const auto spaces = static_cast<int>(8.0 - 0.5 * text.length());
    return spaces > 0 ? juce::String::repeatedString(" ", spaces) + text : text;
}

void ProgramNameDisplayComponent::paint(juce::Graphics& g)
{
    g.setColour(juce::Colours::white);
    g.setFont(ui::FontLibrary::getInstance()->getFont("HeaderProgDisplay"));
    // Each line is centred in a 192 by 18 box, so the leading spaces push short lines to the
    // right.
    g.drawText(line1, 0, 0, 192, 18, juce::Justification::centred, false);
    g.drawText(line2, 0, 18, 192, 18, juce::Justification::centred, false);
}
