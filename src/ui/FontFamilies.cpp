#include "ui/FontFamilies.h"

#if JUCE_LINUX
#include <fontconfig/fontconfig.h>
#endif

namespace ui::fontfamilies
{
namespace
{
#if JUCE_LINUX
// Proportional Gothic families of the Japanese desktops, in order of preference; any other
// family fontconfig finds for Japanese comes after them.
const char* const preferredJapaneseFamilies[] = {"Noto Sans CJK JP",   "IPAPGothic",   "IPAGothic",
                                                 "VL PGothic",         "TakaoPGothic", "VL Gothic",
                                                 "Droid Sans Fallback"};

// The first family name of every installed face that covers the language, as fontconfig
// gives it (UTF-8; the first name is the English one).
juce::StringArray familiesCovering(const char* language)
{
    juce::StringArray families;
    FcPattern* pattern = FcPatternCreate();
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(language));
    FcPatternAddLangSet(pattern, FC_LANG, languages);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);

    if (FcFontSet* fonts = FcFontList(nullptr, pattern, objects))
    {
        for (int i = 0; i < fonts->nfont; ++i)
        {
            FcChar8* family = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
                families.addIfNotAlreadyThere(juce::String::fromUTF8(reinterpret_cast<const char*>(family)));
        }
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcLangSetDestroy(languages);
    FcPatternDestroy(pattern);
    families.sort(true);
    return families;
}
#endif
} // namespace

juce::String firstInstalled(const juce::StringArray& candidates, const juce::StringArray& installed)
{
    for (const auto& candidate : candidates)
        for (const auto& family : installed)
            if (family.equalsIgnoreCase(candidate))
                return family;
    return {};
}

juce::StringArray japanese()
{
#if JUCE_LINUX
    // Only families the framework itself can load by name are of use.
    const auto loadable = juce::Font::findAllTypefaceNames();
    juce::StringArray covering;
    for (const auto& family : familiesCovering("ja"))
        if (loadable.contains(family, true))
            covering.add(family);

    juce::StringArray ordered;
    for (const auto* preferred : preferredJapaneseFamilies)
        if (covering.contains(preferred, true))
            ordered.add(firstInstalled({preferred}, covering));
    for (const auto& family : covering)
        ordered.addIfNotAlreadyThere(family, true);
    return ordered;
#else
    return {};
#endif
}

juce::String arial()
{
#if JUCE_LINUX
    const auto found =
        firstInstalled({"Arial", "Liberation Sans", "DejaVu Sans"}, juce::Font::findAllTypefaceNames());
    return found.isNotEmpty() ? found : juce::Font::getDefaultSansSerifFontName();
#else
    return "Arial";
#endif
}
} // namespace ui::fontfamilies
