#pragma once

#include <juce_graphics/juce_graphics.h>

// Where the tuning editor puts its parts, in pixels of its 790×450 frame.
namespace p40716_ui::TuningEditLayout
{
inline constexpr int numKeys = 12;
inline constexpr int numSections = 11;
inline constexpr int numNotes = 128;

// The frame the parts are placed in, and the part of it they take (790 wide, from the top
// down to the bottom of the section labels): the smallest page that cuts none of them.
juce::Rectangle<int> frame();
juce::Rectangle<int> partsArea();
// Where the frame sits in an editor of the given size: centred in a larger editor, at the
// top left otherwise.
juce::Point<int> frameOrigin(int editorWidth, int editorHeight);

juce::Rectangle<int> backgroundArea();
juce::Rectangle<int> receiveButton();
juce::Rectangle<int> writeButton();
juce::Rectangle<int> initializeButton();
juce::Rectangle<int> templateButton();
// Column 0...5 of the user scale and user octave button rows.
juce::Rectangle<int> scaleButton(int column);
juce::Rectangle<int> octaveButton(int column);
// Key 0 (C) ... 11 (B): the boxes sit on the white or black key of the big keyboard.
juce::Rectangle<int> noteBox(int key);
juce::Rectangle<int> centBox(int key);
juce::Rectangle<int> sectionLabel(int section);
juce::Rectangle<int> miniKeyboard(int section);
juce::Rectangle<int> keyLight();
juce::Rectangle<int> noteLight(int note);

bool isBlackKey(int key);
} // namespace p40716_ui::TuningEditLayout
