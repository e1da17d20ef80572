/*
 * Keeps the named fonts in a map: getFont hands out copies, while setFontHeight resizes the stored
 * font itself, so only later lookups see the new height.
 */
#include "ui/FontLibrary.h"

#include <cstdio>

namespace ui
{
namespace
{
// Shared by both lookups, so every unknown name gets the same message.
void reportUnknownFont()
{
    std::puts("not found font...");
}
} // namespace

juce::Font FontLibrary::getFont(const juce::String& name) const
{
    const auto found = fonts.find(name);
    if (found == fonts.end())
    {
        reportUnknownFont();
        return {};
    }
    return found->second;
}

void FontLibrary::addFont(const juce::String& name, const juce::Font& font)
{
    fonts.emplace(name, font);
}

void FontLibrary::setFontHeight(const juce::String& name, float height)
{
    const auto found = fonts.find(name);
    if (found == fonts.end())
    {
        reportUnknownFont();
        return;
    }
    found->second.setHeight(height);
}
} // namespace ui
