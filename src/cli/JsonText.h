#pragma once

#include <juce_core/juce_core.h>

namespace cli
{
// A text as a JSON string literal: quoted, with quotes, backslashes and control characters
// escaped; other characters stay as they are (the output is UTF-8). The framework's own
// writer is not used because it writes escapes that JSON does not have.
juce::String jsonString(const juce::String& text);

// Bytes as lowercase hexadecimal digits without separators.
juce::String hexDigits(const void* bytes, size_t size);

// Members of one object, in the order they are added.
class JsonObject
{
public:
    JsonObject& add(const char* name, const juce::String& rawValue)
    {
        members.add(jsonString(name) + ": " + rawValue);
        return *this;
    }
    JsonObject& addText(const char* name, const juce::String& text) { return add(name, jsonString(text)); }
    JsonObject& addNumber(const char* name, int number) { return add(name, juce::String(number)); }

    juce::String toString() const { return "{" + members.joinIntoString(", ") + "}"; }

private:
    juce::StringArray members;
};

// The elements converted to JSON values, as an array.
template <typename Items, typename Convert>
juce::String jsonArray(const Items& items, Convert convert)
{
    juce::StringArray elements;
    for (const auto& item : items)
        elements.add(convert(item));
    return "[" + elements.joinIntoString(", ") + "]";
}
} // namespace cli
