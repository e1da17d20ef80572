#pragma once

#include <juce_core/juce_core.h>
#include <memory>

namespace p40716_data
{
// The describing record of a preset library: the content of "PresetInformation.xml".
class PresetInformation
{
public:
    static constexpr const char* xmlRootName = "quarvel_Preset";
    static constexpr int defaultNumOfProg = 100;

    // Six empty texts, version 0, 100 programs shown.
    PresetInformation() = default;
    virtual ~PresetInformation() = default;
    PresetInformation(const PresetInformation&) = default;
    PresetInformation& operator=(const PresetInformation&) = default;

    void clear() { *this = PresetInformation(); }

    // "quarvel_Preset" with the children DataID, Name, Author, Version, NumOfProg, Date,
    // Prefix and Copyright, each written also when empty.
    std::unique_ptr<juce::XmlElement> createXml() const;

    // False, changing nothing, when the root name differs (letter case ignored). Otherwise each
    // child present sets its field; a missing NumOfProg becomes 100, other missing fields stay.
    bool readXml(const juce::XmlElement& element);

    // Leading blanks, an optional sign and the digits up to the first other character; 0
    // without digits. Values beyond 32 bits are clamped rather than overflowing.
    static int parseDecimal(const juce::String& text);

    bool operator==(const PresetInformation& other) const;
    bool operator!=(const PresetInformation& other) const { return !(*this == other); }

    // Identifies the preset library: file name, replacement on import, tree node name.
    juce::String dataID;
    juce::String name;
    juce::String author;
    juce::String copyright;
    juce::String date;
    juce::String prefix;
    int version = 0;
    // How many programs, from the first, the preset window shows; the preset always holds 100.
    int numOfProg = defaultNumOfProg;
};
} // namespace p40716_data
