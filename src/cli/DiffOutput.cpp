/*
 * Turns a comparison of two libraries into the output of diff, either as plain lines that skip
 * every item whose status is same, or as one JSON object that lists every item. Programs, scales
 * and octaves pass through the same helpers in that order. Only programs carry their list of
 * differences, and a moved item names, in either form, the number it matches in A.
 */
#include "cli/DiffOutput.h"

#include "cli/JsonText.h"

namespace cli
{
namespace
{
using p40716_data::ComparedItem;
using p40716_data::ComparisonStatus;

// Appends one line for each item that is not same, so an all-same list adds nothing; noun starts
// each line and is repeated for a moved item's match.
void addLines(const std::vector<ComparedItem>& items, const char* noun, juce::StringArray& lines)
{
    for (const auto& item : items)
    {
        if (item.status == ComparisonStatus::same)
            continue;
        auto line = juce::String(noun) + " " + juce::String(item.number) + ": " + wordOf(item.status);
        // Differences are listed only for a changed item that has some; a changed item with an
        // empty list gets its status word alone.
        if (item.status == ComparisonStatus::changed && !item.differences.empty())
        {
            juce::StringArray parts;
            for (const auto difference : item.differences)
                parts.add(wordOf(difference));
            line << " " << parts.joinIntoString(", ");
        }
        if (item.status == ComparisonStatus::moved)
            line << ", same as " << noun << " " << item.sameAs << " of A";
        lines.add(line);
    }
}

// A changed program lists its differences; tunings have none to list.
juce::String itemJson(const ComparedItem& item, bool listsDifferences)
{
    JsonObject object;
    object.addNumber("number", item.number).addText("status", wordOf(item.status));
    // The differences array depends only on the status, so a changed program with no differences
    // still writes an empty array, "[]".
    if (listsDifferences && item.status == ComparisonStatus::changed)
        object.add("differences", jsonArray(item.differences,
                                            [](auto difference) { return jsonString(wordOf(difference)); }));
    if (item.status == ComparisonStatus::moved)
        object.addNumber("sameAs", item.sameAs);
    return object.toString();
}

juce::String comparedProgramJson(const ComparedItem& item)
{
    return itemJson(item, true);
}

juce::String comparedTuningJson(const ComparedItem& item)
{
    return itemJson(item, false);
}
} // namespace

juce::String diffText(const p40716_data::LibraryComparison& comparison)
{
    juce::StringArray lines;
    addLines(comparison.programs, "program", lines);
    addLines(comparison.scales, "scale", lines);
    addLines(comparison.octaves, "octave", lines);
    // An empty comparison gives the empty string rather than a lone newline, so identical
    // libraries print nothing.
    return lines.isEmpty() ? juce::String() : lines.joinIntoString("\n") + "\n";
}

juce::String diffJson(const p40716_data::LibraryComparison& comparison)
{
    return JsonObject()
               .add("programs", jsonArray(comparison.programs, comparedProgramJson))
               .add("scales", jsonArray(comparison.scales, comparedTuningJson))
               .add("octaves", jsonArray(comparison.octaves, comparedTuningJson))
               .toString() +
           "\n";
}
} // namespace cli
