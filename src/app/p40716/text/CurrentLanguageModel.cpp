#include "app/p40716/text/CurrentLanguageModel.h"

namespace p40716_application
{
namespace
{
bool isJapanese(const juce::String& localeLanguage)
{
    // macOS answers "ja", other platforms may add a region ("ja-JP", "ja_JP.UTF-8"), and
    // Linux's locale database gives the language's name.
    const auto code = localeLanguage.trim().initialSectionNotContaining("-_.@");
    return code.equalsIgnoreCase("ja") || code.equalsIgnoreCase("Japanese");
}

// In order of preference.
const char* const japaneseFontFamilies[] = {"Hiragino Maru Gothic ProN", "Hiragino Maru Gothic Pro", "Osaka",
                                            "Hiragino Kaku Gothic ProN", "Hiragino Kaku Gothic Pro"};

bool isInstalled(const juce::String& family, const juce::StringArray& installedFamilies)
{
    for (const auto& installed : installedFamilies)
        if (!installed.containsChar('.') && installed.equalsIgnoreCase(family))
            return true;
    return false;
}
} // namespace

void CurrentLanguageModel::detectLanguage()
{
    detectLanguage(juce::SystemStats::getUserLanguage());
}

void CurrentLanguageModel::detectLanguage(const juce::String& localeLanguage)
{
    language = isJapanese(localeLanguage) ? UiLanguage::japanese : UiLanguage::english;
}

juce::String CurrentLanguageModel::getLanguageCode() const
{
    return language == UiLanguage::japanese ? "ja" : "en";
}

juce::String CurrentLanguageModel::chooseDefaultFontName(const juce::String& systemFamily,
                                                         const juce::StringArray& installedFamilies)
{
    defaultFontName = systemFamily;
    if (language == UiLanguage::japanese)
    {
        for (const auto* family : japaneseFontFamilies)
        {
            if (isInstalled(family, installedFamilies))
            {
                defaultFontName = family;
                break;
            }
        }
    }
    return defaultFontName;
}
} // namespace p40716_application
