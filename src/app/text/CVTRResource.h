#pragma once

#include "data/Singleton.h"

#include <juce_events/juce_events.h>

#include <memory>

// The localized text table: one XML element per key, its "Text" attribute holding the text.
// The table of the selected language is embedded in the program and parsed once, when the
// instance is first asked for; it is never reloaded during a run.
class CVTRResource : public Singleton<CVTRResource>, public juce::DeletedAtShutdown
{
public:
    // The embedded table of the language chosen with selectLanguage (English unless chosen).
    CVTRResource();
    // The embedded table of a language code such as "en" or "ja"; no table for other codes.
    explicit CVTRResource(const juce::String& languageCode);
    // An already parsed table; null means every lookup answers the empty string.
    explicit CVTRResource(std::unique_ptr<juce::XmlElement> parsedTable);

    // Chooses the table that the instance will load; call before the first lookup.
    static void selectLanguage(const juce::String& languageCode);

    // Loads the table of another language code in place of the current one. A running program
    // keeps the language it started with; tests show the same windows in every language.
    void loadLanguage(const juce::String& languageCode);

    // The text stored for the key (element and attribute names ignore letter case), or empty.
    juce::String getText(const juce::String& key) const;

private:
    static std::unique_ptr<juce::XmlElement> loadEmbeddedTable(const juce::String& languageCode);

    static inline juce::String selectedLanguageCode{"en"};
    std::unique_ptr<juce::XmlElement> table;
};
