/*
 * Writes one preset tree line. The width shrinks by the left margin, so the text, clipped with an
 * ellipsis, still ends at the row's right edge.
 */
#include "ui/p40716/preset/PresetItemText.h"

#include "ui/FontLibrary.h"

namespace p40716_ui
{
void paintPresetItemText(juce::Graphics& g, const juce::String& text, int width, int height)
{
    constexpr int leftMargin = 5;
    g.setFont(ui::FontLibrary::getInstance()->getFont("PresetListItemProgram"));
    g.setColour(juce::Colour(0xffffffff));
    g.drawText(text, leftMargin, 0, width - leftMargin, height, juce::Justification::centredLeft, true);
}
} // namespace p40716_ui
