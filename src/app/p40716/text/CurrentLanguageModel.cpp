#include "app/p40716/text/CurrentLanguageModel.h"

#include <clocale>
#include <string>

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
    // The framework's locale query leaves the C library in the environment's locale; its error
    // texts would then reach the framework's strings, which take 8-bit text as ASCII only, in
    // Japanese. The locale in force before is put back.
    const std::string localeBefore = std::setlocale(LC_ALL, nullptr);
    detectLanguageFromPlatform();
    std::setlocale(LC_ALL, localeBefore.c_str());
}

void CurrentLanguageModel::detectLanguageFromPlatform()
{
#if JUCE_LINUX
    const auto fromEnvironment =
        messagesLocale([](const char* name) { return juce::SystemStats::getEnvironmentVariable(name, {}); });
    if (fromEnvironment.isNotEmpty())
    {
        detectLanguage(fromEnvironment);
        return;
    }
#endif
    detectLanguage(juce::SystemStats::getUserLanguage());
}

juce::String
CurrentLanguageModel::messagesLocale(const std::function<juce::String(const char* name)>& variable)
{
    for (const auto* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const auto value = variable(name).trim();
        if (value.isNotEmpty())
            return value;
    }
    return {};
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
                                                         const juce::StringArray& installedFamilies,
                                                         const juce::StringArray& platformJapaneseFamilies)
{
    defaultFontName = systemFamily;
    if (language != UiLanguage::japanese)
        return defaultFontName;

    for (const auto* family : japaneseFontFamilies)
    {
        if (isInstalled(family, installedFamilies))
        {
            defaultFontName = family;
            return defaultFontName;
        }
    }
    // The system family cannot be trusted to draw Japanese where the platform does not fall
    // back to another family for missing characters.
    if (!platformJapaneseFamilies.isEmpty())
        defaultFontName = platformJapaneseFamilies[0];
    return defaultFontName;
}
} // namespace p40716_application
