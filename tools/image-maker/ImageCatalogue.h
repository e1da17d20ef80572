#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

namespace imagemaker
{
// One picture the program carries: its file name under resources/images, its size in pixels
// and how to draw it.
struct CataloguedImage
{
    juce::String fileName;
    int width;
    int height;
    std::function<void(juce::Graphics&)> paint;
};

std::vector<CataloguedImage> catalogue();

// The application icon at one of the desktop's sizes.
juce::Image renderIcon(int size);
} // namespace imagemaker
