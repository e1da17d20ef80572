#include "ui/FontFamilies.h"

#if JUCE_LINUX
#include <fontconfig/fontconfig.h>

#include <vector>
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

// Every family name of each installed face that covers the language, as fontconfig gives them
// (UTF-8). The order of a face's names follows the locale: under a Japanese locale a Japanese
// name comes first, which the framework does not know the family by.
std::vector<juce::StringArray> familyNamesCovering(const char* language)
{
    std::vector<juce::StringArray> faces;
    FcPattern* pattern = FcPatternCreate();
    FcLangSet* languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8*>(language));
    FcPatternAddLangSet(pattern, FC_LANG, languages);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);

    if (FcFontSet* fonts = FcFontList(nullptr, pattern, objects))
    {
        for (int i = 0; i < fonts->nfont; ++i)
        {
            juce::StringArray names;
            FcChar8* family = nullptr;
            for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
                names.add(juce::String::fromUTF8(reinterpret_cast<const char*>(family)));
            faces.push_back(names);
        }
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcLangSetDestroy(languages);
    FcPatternDestroy(pattern);
    return faces;
}

// The families covering the language by the names the framework loads them by, sorted.
juce::StringArray loadableFamiliesCovering(const char* language, const juce::StringArray& loadable)
{
    juce::StringArray families;
    for (const auto& names : familyNamesCovering(language))
    {
        const auto name = firstInstalled(names, loadable);
        if (name.isNotEmpty())
            families.addIfNotAlreadyThere(name, true);
    }
    families.sort(true);
    return families;
}
#endif
} // namespace

juce::StringArray windowsJapanese(const juce::StringArray& installed)
{
    // The Japanese user-interface families of Windows, newest first.
    static const char* const families[] = {"Yu Gothic UI", "Meiryo UI",  "Yu Gothic", "Meiryo",
                                           "MS UI Gothic", "MS PGothic", "MS Gothic"};
    juce::StringArray ordered;
    for (const auto* family : families)
    {
        const auto name = firstInstalled({family}, installed);
        if (name.isNotEmpty())
            ordered.add(name);
    }
    return ordered;
}

juce::String firstInstalled(const juce::StringArray& candidates, const juce::StringArray& installed)
{
    for (const auto& candidate : candidates)
        for (const auto& family : installed)
            if (family.equalsIgnoreCase(candidate))
                return family;
    return {};
}

juce::StringArray japanese(const juce::StringArray& loadable)
{
#if JUCE_LINUX
    // Only families the framework itself can load by name are of use. Families that also
    // draw Latin text come first: a pure fallback family (Droid Sans Fallback) has no Latin letters.
    const auto covering = loadableFamiliesCovering("ja", loadable);
    const auto latin = loadableFamiliesCovering("en", loadable);

    juce::StringArray ordered;
    for (const bool needLatin : {true, false})
    {
        for (const auto* preferred : preferredJapaneseFamilies)
        {
            const auto family = firstInstalled({preferred}, covering);
            if (family.isNotEmpty() && (!needLatin || latin.contains(family, true)))
                ordered.addIfNotAlreadyThere(family, true);
        }
        for (const auto& family : covering)
            if (!needLatin || latin.contains(family, true))
                ordered.addIfNotAlreadyThere(family, true);
    }
    return ordered;
#elif JUCE_WINDOWS
    return windowsJapanese(loadable);
#else
    juce::ignoreUnused(loadable);
    return {};
#endif
}

juce::String arial()
{
#if JUCE_LINUX
    const auto found = firstInstalled(arialCandidates(), juce::Font::findAllTypefaceNames());
    return found.isNotEmpty() ? found : juce::Font::getDefaultSansSerifFontName();
#else
    return "Arial";
#endif
}
juce::StringArray arialCandidates()
{
    return {"Arial", "Liberation Sans", "DejaVu Sans"};
}
} // namespace ui::fontfamilies
