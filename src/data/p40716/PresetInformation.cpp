/*
 * Converts a preset library's describing record to and from XML. createXml writes each field as a
 * text child of the root. readXml matches children by tag, ignoring letter case, and turns the two
 * numeric fields into ints through parseDecimal, so a malformed or oversized number never makes
 * the read fail.
 */
#include "data/p40716/PresetInformation.h"

#include <limits>

namespace p40716_data
{
namespace
{
// Returns the first child whose tag matches, ignoring case; a later child with the same tag is
// never read.
const juce::XmlElement* findChild(const juce::XmlElement& element, const char* name)
{
    for (auto* child : element.getChildIterator())
        if (child->getTagName().equalsIgnoreCase(name))
            return child;
    return nullptr;
}

// A missing child leaves the field as it was, so a partial file keeps the earlier or default
// values.
void readText(const juce::XmlElement& element, const char* name, juce::String& field)
{
    if (const auto* child = findChild(element, name))
        field = child->getAllSubText();
}

void addChild(juce::XmlElement& root, const char* name, const juce::String& text)
{
    root.createNewChildElement(name)->addTextElement(text);
}
} // namespace

std::unique_ptr<juce::XmlElement> PresetInformation::createXml() const
{
    auto root = std::make_unique<juce::XmlElement>(xmlRootName);
    addChild(*root, "DataID", dataID);
    addChild(*root, "Name", name);
    addChild(*root, "Author", author);
    addChild(*root, "Version", juce::String(version));
    addChild(*root, "NumOfProg", juce::String(numOfProg));
    addChild(*root, "Date", date);
    addChild(*root, "Prefix", prefix);
    addChild(*root, "Copyright", copyright);
    return root;
}

bool PresetInformation::readXml(const juce::XmlElement& element)
{
    if (!element.getTagName().equalsIgnoreCase(xmlRootName))
        return false;

    readText(element, "DataID", dataID);
    readText(element, "Name", name);
    readText(element, "Author", author);
    // A missing Version keeps the current value, unlike NumOfProg just below, which falls back to
    // 100.
    if (const auto* versionChild = findChild(element, "Version"))
        version = parseDecimal(versionChild->getAllSubText());
    const auto* numOfProgChild = findChild(element, "NumOfProg");
    numOfProg = numOfProgChild != nullptr ? parseDecimal(numOfProgChild->getAllSubText()) : defaultNumOfProg;
    readText(element, "Date", date);
    readText(element, "Prefix", prefix);
    readText(element, "Copyright", copyright);
    return true;
}

int PresetInformation::parseDecimal(const juce::String& text)
{
    auto p = text.getCharPointer();
    while (p.isWhitespace())
        ++p;

    bool negative = false;
    if (*p == '-' || *p == '+')
    {
        negative = *p == '-';
        ++p;
    }

    // Limited as it grows: the text comes from a file and may hold any number of digits.
    constexpr juce::int64 limit = juce::int64{std::numeric_limits<int>::max()} + 1;
    // The limit is one past the int maximum, so a negative text can still reach the int minimum:
    // "-99999999999" stops growing at 2147483648 and becomes -2147483648, while "99999999999" is
    // clamped to 2147483647.
    juce::int64 value = 0;
    // The digits end at the first other character: "  +42abc" gives 42, and "abc" gives 0.
    for (; p.isDigit(); ++p)
        value = std::min(limit, value * 10 + static_cast<juce::int64>(*p - '0'));

    if (negative)
        value = -value;
    return static_cast<int>(
        juce::jlimit<juce::int64>(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value));
}

// All eight fields must match, and the texts compare with letter case.
bool PresetInformation::operator==(const PresetInformation& other) const
{
    return dataID == other.dataID && name == other.name && author == other.author &&
           copyright == other.copyright && date == other.date && prefix == other.prefix &&
           version == other.version && numOfProg == other.numOfProg;
}
} // namespace p40716_data
