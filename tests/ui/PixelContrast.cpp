/*
 * Computes the contrast ratio from each colour's relative luminance, ignoring alpha. The result is
 * never below 1, because the larger luminance always goes on top.
 */
#include "PixelContrast.h"

#include <cmath>

namespace testsupport
{
namespace
{
double relativeLuminance(juce::Colour colour)
{
    const auto linear = [](juce::uint8 value)
    {
        const double c = value / 255.0;
        // Low channel values take the linear branch: 10 of 255 is 0.0392, which gives about
        // 0.0030.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.getRed()) + 0.7152 * linear(colour.getGreen()) +
           0.0722 * linear(colour.getBlue());
}
} // namespace

double contrastRatio(juce::Colour first, juce::Colour second)
{
    const auto a = relativeLuminance(first);
    const auto b = relativeLuminance(second);
    return (juce::jmax(a, b) + 0.05) / (juce::jmin(a, b) + 0.05);
}
} // namespace testsupport
