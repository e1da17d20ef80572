#pragma once

#include "data/Singleton.h"

#include <juce_graphics/juce_graphics.h>

#include <map>

namespace ui
{
// The fonts that components draw with, registered by name at start; the list fonts are
// resized from the preferences. Callers take copies, so a later change only affects what is
// drawn after it.
class FontLibrary : public Singleton<FontLibrary>, public juce::DeletedAtShutdown
{
public:
    // The font registered under the name; an unknown name is reported on the standard output
    // and gives the framework's default font.
    juce::Font getFont(const juce::String& name) const;
    // A name that is already registered keeps its font.
    void addFont(const juce::String& name, const juce::Font& font);
    // An unknown name is reported and changes nothing.
    void setFontHeight(const juce::String& name, float height);
    // Forgets every font, so that they can be registered again for another language.
    void clear() { fonts.clear(); }

private:
    std::map<juce::String, juce::Font> fonts;
};
} // namespace ui
