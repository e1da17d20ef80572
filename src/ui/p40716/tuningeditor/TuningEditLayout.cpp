/*
 * Gives the fixed rectangles of the tuning page's parts, in frame coordinates; the editor adds
 * frameOrigin to each. Shared constants keep the section strip's labels, mini keyboards and note
 * lights in the same columns.
 */
#include "ui/p40716/tuningeditor/TuningEditLayout.h"

namespace p40716_ui::TuningEditLayout
{
namespace
{
// Shared by the scale row at y 40 and the octave row at y 104.
constexpr int buttonColumns[6] = {113, 206, 299, 393, 486, 579};
constexpr int buttonWidth = 80;
constexpr int buttonHeight = 24;
constexpr int leftEdge = 113;
// Equal to the mini keyboard width, so the eleven keyboards sit edge to edge; section 10 starts at
// x 533.
constexpr int sectionStep = 42;
constexpr int stripTop = 364;

// Per key C ... B: x of the note box and of the cent box.
constexpr int noteBoxX[numKeys] = {127, 152, 191, 230, 255, 319, 344, 383, 415, 447, 486, 511};
constexpr int centBoxX[numKeys] = {130, 155, 194, 233, 258, 322, 347, 386, 418, 450, 489, 514};

juce::Rectangle<int> button(int x, int y)
{
    return {x, y, buttonWidth, buttonHeight};
}
} // namespace

juce::Rectangle<int> frame()
{
    return {0, 0, 790, 450};
}

juce::Rectangle<int> partsArea()
{
    // The bottom is the label row's bottom, 385 + 15 = 400.
    return frame().withBottom(sectionLabel(0).getBottom());
}

juce::Point<int> frameOrigin(int editorWidth, int editorHeight)
{
    // A 1000 × 500 editor gives (105, 25); an editor smaller than the frame is clamped to 0.
    return {juce::jmax(0, (editorWidth - frame().getWidth()) / 2),
            juce::jmax(0, (editorHeight - frame().getHeight()) / 2)};
}

juce::Rectangle<int> backgroundArea()
{
    return {113, 0, 545, 349};
}

juce::Rectangle<int> receiveButton()
{
    return button(579, 163);
}

juce::Rectangle<int> writeButton()
{
    return button(579, 198);
}

juce::Rectangle<int> initializeButton()
{
    return button(579, 286);
}

juce::Rectangle<int> templateButton()
{
    return button(579, 325);
}

juce::Rectangle<int> scaleButton(int column)
{
    return button(buttonColumns[column], 40);
}

juce::Rectangle<int> octaveButton(int column)
{
    return button(buttonColumns[column], 104);
}

juce::Rectangle<int> noteBox(int key)
{
    return {noteBoxX[key], isBlackKey(key) ? 240 : 320, 38, 18};
}

juce::Rectangle<int> centBox(int key)
{
    return {centBoxX[key], isBlackKey(key) ? 208 : 288, 32, 18};
}

juce::Rectangle<int> sectionLabel(int section)
{
    return {leftEdge + sectionStep * section, 385, 27, 15};
}

juce::Rectangle<int> miniKeyboard(int section)
{
    return {leftEdge + sectionStep * section, stripTop, 42, 16};
}

// The same area for every key, so the twelve key lights overlay one another exactly.
juce::Rectangle<int> keyLight()
{
    return {leftEdge, 163, 450, 186};
}

juce::Rectangle<int> noteLight(int note)
{
    // Twelve notes share each mini keyboard: note 127 falls in section 10 and note 60 in section
    // 5.
    return miniKeyboard(note / 12);
}

bool isBlackKey(int key)
{
    const int pitchClass = key % 12;
    // The black keys are pitch classes 1, 3, 6, 8 and 10, that is C#, D#, F#, G# and A#.
    return pitchClass == 1 || pitchClass == 3 || pitchClass == 6 || pitchClass == 8 || pitchClass == 10;
}
} // namespace p40716_ui::TuningEditLayout
