#pragma once

#include "data/Singleton.h"

#include <juce_events/juce_events.h>

#include <memory>

namespace p40716_preferences
{
// The user's settings, kept as one element per key (the element's name is the key, its
// "Value" attribute the value) under one root, in the order the keys were first set. Keys
// ignore letter case. The file is read at construction and written by save() and when the
// store is deleted at shutdown.
class PreferencesData : public Singleton<PreferencesData>, public juce::DeletedAtShutdown
{
public:
    // The settings in the per-user settings folder.
    PreferencesData();
    // The settings in the given folder, created if needed. With an invalid File() the store
    // keeps its settings in memory only.
    explicit PreferencesData(const juce::File& folder);
    ~PreferencesData() override;

    // The per-user settings folder, or an invalid File() when the platform has none.
    static juce::File getDefaultFolder();

    void setString(const juce::String& key, const juce::String& value);
    void setInt(const juce::String& key, int value);
    void setBool(const juce::String& key, bool value);

    // The key's value, or the fallback when the key or its "Value" is absent.
    juce::String getString(const juce::String& key, const juce::String& fallback) const;
    int getInt(const juce::String& key, int fallback) const;
    bool getBool(const juce::String& key, bool fallback) const;

    // Sets the value only when the key is absent.
    void setDefaultString(const juce::String& key, const juce::String& value);
    void setDefaultInt(const juce::String& key, int value);
    void setDefaultBool(const juce::String& key, bool value);

    bool hasKey(const juce::String& key) const;

    // Writes the file now; a failure is not reported.
    void save() const;

    juce::File getPreferencesFile() const;
    juce::File getPreferencesFolder() const { return folder; }

private:
    juce::XmlElement* findKey(const juce::String& key) const;
    const juce::String* findValue(const juce::String& key) const;
    void setValue(const juce::String& key, const juce::String& value);

    juce::File folder;
    std::unique_ptr<juce::XmlElement> root;
};
} // namespace p40716_preferences
