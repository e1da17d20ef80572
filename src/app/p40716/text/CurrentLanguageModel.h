#pragma once

#include "data/Singleton.h"

#include <juce_events/juce_events.h>

#include <functional>

namespace p40716_application
{
enum class UiLanguage : juce::int32
{
    english = 0,
    japanese = 1
};

// The user-interface language, decided once at start from the platform's locale, and the
// family of the default user-interface font chosen for it.
class CurrentLanguageModel : public Singleton<CurrentLanguageModel>, public juce::DeletedAtShutdown
{
public:
    // Reads the language of the platform's current locale; on Linux first the locale a desktop
    // sets for messages in the environment (see messagesLocale), which rules even when that
    // locale was not generated on the machine.
    void detectLanguage();
    // Japanese when the locale's language is "ja" (also as "ja-JP", "ja_JP" or Linux's
    // "Japanese"), English otherwise.
    void detectLanguage(const juce::String& localeLanguage);

    // The first non-empty of LC_ALL, LC_MESSAGES and LANG, the order in which they decide the
    // language of messages; empty when none is set. The variables are read through the function.
    static juce::String messagesLocale(const std::function<juce::String(const char* name)>& variable);

    UiLanguage getLanguage() const { return language; }
    // The code of the text table for the language: "ja" or "en".
    juce::String getLanguageCode() const;

    // Picks the default font family: the system family, or for Japanese the first installed
    // of the preferred Japanese families, else the first of the installed families the
    // platform names for Japanese (best first). Remembers and returns it.
    juce::String chooseDefaultFontName(const juce::String& systemFamily,
                                       const juce::StringArray& installedFamilies,
                                       const juce::StringArray& platformJapaneseFamilies = {});
    const juce::String& getDefaultFontName() const { return defaultFontName; }

private:
    void detectLanguageFromPlatform();

    UiLanguage language = UiLanguage::english;
    juce::String defaultFontName;
};
} // namespace p40716_application
