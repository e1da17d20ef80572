/*
 * Builds the text table from an XML resource embedded in the program, picked by language code, and
 * answers key lookups by scanning the table's child elements.
 */
#include "app/text/CVTRResource.h"

#include "QrvlCoreResources.h"

CVTRResource::CVTRResource() : CVTRResource(selectedLanguageCode) {}

CVTRResource::CVTRResource(const juce::String& languageCode) : CVTRResource(loadEmbeddedTable(languageCode))
{
}

CVTRResource::CVTRResource(std::unique_ptr<juce::XmlElement> parsedTable) : table(std::move(parsedTable)) {}

void CVTRResource::selectLanguage(const juce::String& languageCode)
{
    // The table is decided once per run: choosing after the first lookup would have no effect.
    jassert(!hasInstance());
    selectedLanguageCode = languageCode;
}

void CVTRResource::loadLanguage(const juce::String& languageCode)
{
    table = loadEmbeddedTable(languageCode);
}

juce::String CVTRResource::getText(const juce::String& key) const
{
    if (table == nullptr)
        return {};

    // The first element whose tag matches wins, so a later duplicate key is never reached; a
    // matching element without a Text attribute answers empty rather than trying later elements.
    for (auto* entry : table->getChildIterator())
    {
        if (!entry->getTagName().equalsIgnoreCase(key))
            continue;

        for (int i = 0; i < entry->getNumAttributes(); ++i)
            if (entry->getAttributeName(i).equalsIgnoreCase("Text"))
                return entry->getAttributeValue(i);
        return {};
    }
    return {};
}

std::unique_ptr<juce::XmlElement> CVTRResource::loadEmbeddedTable(const juce::String& languageCode)
{
    // Embedded resources are named after their files: LocalizableStrings_<code>.xml.
    const auto resourceName = "LocalizableStrings_" + languageCode + "_xml";
    int size = 0;
    const char* data = QrvlCoreResources::getNamedResource(resourceName.toRawUTF8(), size);
    // A code without an embedded resource gives a null table, so every later lookup answers the
    // empty string.
    if (data == nullptr || size <= 0)
        return nullptr;
    return juce::parseXML(juce::String::fromUTF8(data, size));
}
