#pragma once

#include <juce_graphics/juce_graphics.h>

// The colours of the panel: dark graphite surfaces, light lettering and one amber accent.
namespace imagemaker::palette
{
inline const juce::Colour graphiteDeep{0xff141518};
inline const juce::Colour graphiteDark{0xff1d1f23};
inline const juce::Colour graphite{0xff2a2d32};
inline const juce::Colour graphiteLight{0xff3b3f46};
inline const juce::Colour edgeHighlight{0xff5b6069};
inline const juce::Colour lettering{0xffeae7e1};
inline const juce::Colour letteringDim{0xff9a9ca1};
inline const juce::Colour amber{0xffffa424};
inline const juce::Colour amberBright{0xffffc46a};
inline const juce::Colour amberDeep{0xffc86d08};
inline const juce::Colour ivory{0xfff4f1ea};
inline const juce::Colour ivoryShade{0xffcfcac0};
inline const juce::Colour ebony{0xff18191c};
} // namespace imagemaker::palette
