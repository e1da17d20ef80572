/*
 * Keeps the settings as an XML tree in memory. Construction loads the file, or starts with an
 * empty root; setters add or update one child element per key with a Value attribute; getters look
 * the key up and return a fallback when it is missing; save writes the whole tree back as UTF-8.
 * Every lookup is a linear, case-insensitive scan of the root's children. With no folder the tree
 * lives only in memory and save does nothing.
 */
#include "app/p40716/preferences/PreferencesData.h"

#include "app/ApplicationInfo.h"
#include "data/XmlFromOutside.h"

namespace p40716_preferences
{
namespace
{
const char* const fileName = "PreferencesData.xml";
const char* const rootName = "PreferencesData";
const char* const valueAttribute = "Value";

// The success flag of loadFileAsData is dropped; loadRoot relies on the parse result to reject
// what was read.
juce::MemoryBlock readFile(const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return bytes;
}

std::unique_ptr<juce::XmlElement> loadRoot(const juce::File& file)
{
    // A missing or broken file starts empty. The root's name is not checked: its children
    // are the keys whatever it is called. A missing file is not opened: the failed open would
    // only produce the C library's error text, in the user's language.
    if (file.existsAsFile())
        if (auto parsed = data::parseXmlFromOutside(readFile(file)))
            return parsed;
    return std::make_unique<juce::XmlElement>(rootName);
}

// A value is true when its first non-blank character is 1, t or y in either case.
bool parseBool(const juce::String& value)
{
    // Indexing an empty string gives the terminating zero, so an empty or blank value reads as
    // false; "  Yes" gives 'Y' and so true, while "0" or "no" give false.
    const auto first = value.trimStart()[0];
    return first == '1' || first == 't' || first == 'T' || first == 'y' || first == 'Y';
}
} // namespace

PreferencesData::PreferencesData() : PreferencesData(getDefaultFolder()) {}

PreferencesData::PreferencesData(const juce::File& settingsFolder) : folder(settingsFolder)
{
    // The result of createDirectory is ignored: if it fails, no file is found to load, and the
    // later write in save goes unreported.
    if (folder != juce::File())
        folder.createDirectory();
    root = folder != juce::File() ? loadRoot(getPreferencesFile())
                                  : std::make_unique<juce::XmlElement>(rootName);
}

PreferencesData::~PreferencesData()
{
    // Settings reach the disk here at shutdown, because DeletedAtShutdown deletes the singleton
    // then.
    save();
}

juce::File PreferencesData::getDefaultFolder()
{
    auto applicationData = juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory);
    // An invalid special location makes the whole store memory-only, through the File() checks in
    // the constructor and in save.
    if (applicationData == juce::File())
        return {};
#if JUCE_MAC
    // ~/Library/Preferences, beside the other applications' settings.
    applicationData = applicationData.getChildFile("Preferences");
#endif
    return applicationData.getChildFile(application::settingsFolderName);
}

juce::File PreferencesData::getPreferencesFile() const
{
    return folder != juce::File() ? folder.getChildFile(fileName) : juce::File();
}

void PreferencesData::setString(const juce::String& key, const juce::String& value)
{
    setValue(key, value);
}

void PreferencesData::setInt(const juce::String& key, int value)
{
    setValue(key, juce::String(value));
}

void PreferencesData::setBool(const juce::String& key, bool value)
{
    // Booleans are written as "1" and "0", which parseBool reads back as true and false.
    setValue(key, value ? "1" : "0");
}

juce::String PreferencesData::getString(const juce::String& key, const juce::String& fallback) const
{
    const auto* value = findValue(key);
    return value != nullptr ? *value : fallback;
}

int PreferencesData::getInt(const juce::String& key, int fallback) const
{
    const auto* value = findValue(key);
    // getIntValue yields 0 for a value that is not numeric, so such a value returns 0 and not the
    // fallback; readProgramListHeight checks the range of what it gets.
    return value != nullptr ? value->getIntValue() : fallback;
}

bool PreferencesData::getBool(const juce::String& key, bool fallback) const
{
    const auto* value = findValue(key);
    return value != nullptr ? parseBool(*value) : fallback;
}

void PreferencesData::setDefaultString(const juce::String& key, const juce::String& value)
{
    // Presence is tested by element, not by attribute: an element without a Value counts as
    // present, so no default is written for it, and the getters still return their fallback.
    if (!hasKey(key))
        setString(key, value);
}

void PreferencesData::setDefaultInt(const juce::String& key, int value)
{
    if (!hasKey(key))
        setInt(key, value);
}

void PreferencesData::setDefaultBool(const juce::String& key, bool value)
{
    if (!hasKey(key))
        setBool(key, value);
}

bool PreferencesData::hasKey(const juce::String& key) const
{
    return findKey(key) != nullptr;
}

void PreferencesData::save() const
{
    if (folder == juce::File())
        return;

    juce::XmlElement::TextFormat format;
    format.customEncoding = "UTF-8";
    format.newLineChars = "\r\n";
    format.lineWrapLength = 60;
    // The result of writeTo is ignored, so a failed write is not reported.
    root->writeTo(getPreferencesFile(), format);
}

juce::XmlElement* PreferencesData::findKey(const juce::String& key) const
{
    // Compared by hand: the framework's own name lookup asserts on a difference of case.
    for (auto* element : root->getChildIterator())
        if (element->getTagName().equalsIgnoreCase(key))
            return element;
    return nullptr;
}

const juce::String* PreferencesData::findValue(const juce::String& key) const
{
    const auto* element = findKey(key);
    // A key element without a Value attribute reads as absent, the same as a missing key.
    if (element == nullptr || !element->hasAttribute(valueAttribute))
        return nullptr;
    // Points into the element's attribute, so the string is valid only until the tree changes;
    // each getter copies it at once.
    return &element->getStringAttribute(valueAttribute);
}

void PreferencesData::setValue(const juce::String& key, const juce::String& value)
{
    auto* element = findKey(key);
    // A new key is appended, keeping the file in first-set order; an existing element keeps its
    // name as first written, whatever case the key has now.
    if (element == nullptr)
        element = root->createNewChildElement(key);
    element->setAttribute(valueAttribute, value);
}
} // namespace p40716_preferences
