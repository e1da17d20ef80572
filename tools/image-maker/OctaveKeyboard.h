#pragma once

#include <juce_graphics/juce_graphics.h>

namespace imagemaker
{
// One octave of keys, C to B (key 0 to 11), laid out in an area: seven white keys of equal
// width and five black keys placed where the tuning editor puts their value boxes.
class OctaveKeyboard
{
public:
    explicit OctaveKeyboard(juce::Rectangle<float> area) : bounds(area) {}

    static bool isBlack(int key);

    // The whole key rectangle; a white key includes the parts the black keys cover.
    juce::Rectangle<float> keyRectangle(int key) const;
    // The key's outline with its front corners rounded.
    juce::Path keyShape(int key) const;

    // Draws keys 0 up to lastKey (11 for the whole octave).
    void draw(juce::Graphics& g, int lastKey = 11) const;
    // Lights one key with the amber glow, leaving everything else untouched.
    void drawLight(juce::Graphics& g, int key) const;

private:
    int whiteIndex(int key) const;
    float whiteWidth() const { return bounds.getWidth() / 7.0f; }

    juce::Rectangle<float> bounds;
};
} // namespace imagemaker
