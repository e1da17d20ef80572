/*
 * Turns a library comparison into the localized lines and the summary of the comparison window.
 * rowOf labels each compared item with its place and number, and picks a status sentence from its
 * ComparisonStatus. comparisonRows then fills in the program names read from both libraries, while
 * scale and octave rows keep an empty name. The summary reuses the exchange report's count of
 * differing items, so both texts count the same way.
 */
#include "app/p40716/report/ComparisonRows.h"

#include "app/p40716/report/ExchangeReport.h"
#include "app/text/LocalizedText.h"

namespace p40716_application
{
namespace
{
using p40716_data::ComparedItem;
using p40716_data::ComparisonStatus;

juce::String statusText(const ComparedItem& item, const char* placeKey)
{
    // A status outside the four listed cases falls through to an empty text.
    switch (item.status)
    {
    case ComparisonStatus::same:
        return localizedText("ComparisonSame");
    case ComparisonStatus::changed:
    {
        // Parts are listed in the order the item records them; a changed item with no recorded
        // part gets the plain sentence instead of an empty list.
        juce::StringArray parts;
        for (const auto difference : item.differences)
            parts.add(differenceText(difference));
        return parts.isEmpty() ? localizedText("ComparisonChangedPlain")
                               : localizedText("ComparisonChanged").replace("%1", parts.joinIntoString(", "));
    }
    case ComparisonStatus::moved:
        // The other place is labelled with the row's own place key followed by sameAs, so a moved
        // program names another program place.
        return localizedText("ComparisonMoved")
            .replace("%1", localizedText(placeKey) + " " + juce::String(item.sameAs));
    case ComparisonStatus::missing:
        return localizedText("ComparisonMissing");
    }
    return {};
}

ComparisonRow rowOf(const ComparedItem& item, const char* placeKey)
{
    // The name starts empty and is filled only for programs; differs is true for every status but
    // same, missing included.
    return {localizedText(placeKey) + " " + juce::String(item.number),
            {},
            statusText(item, placeKey),
            item.status != ComparisonStatus::same};
}
} // namespace

juce::String comparisonSummary(const p40716_data::LibraryComparison& comparison)
{
    const auto differing = exchange_report::differingItems(comparison);
    // An empty text from differingItems means no compared item differs.
    return differing.isEmpty() ? localizedText("ComparisonSummarySame")
                               : localizedText("ComparisonSummaryDiffering").replace("%1", differing);
}

juce::String differenceText(p40716_data::ProgramDifference difference)
{
    using p40716_data::ProgramDifference;
    switch (difference)
    {
    case ProgramDifference::name:
        return localizedText("ComparisonPartName");
    case ProgramDifference::vco1:
        return localizedText("ComparisonPartVco1");
    case ProgramDifference::vco2:
        return localizedText("ComparisonPartVco2");
    case ProgramDifference::slider:
        return localizedText("ComparisonPartSlider");
    case ProgramDifference::microtuning:
        return localizedText("ComparisonPartMicrotuning");
    case ProgramDifference::other:
        return localizedText("ComparisonPartOther");
    case ProgramDifference::programmer:
        return localizedText("ComparisonPartProgrammer");
    case ProgramDifference::comment:
        return localizedText("ComparisonPartComment");
    }
    // Reached only for a value outside the listed cases; it yields an empty part name.
    return {};
}

std::vector<ComparisonRow> comparisonRows(const p40716_data::LibraryComparison& comparison,
                                          const p40716_data::LibraryData& document,
                                          const p40716_data::LibraryData& device)
{
    std::vector<ComparisonRow> rows;
    for (const auto& item : comparison.programs)
    {
        auto row = rowOf(item, "MemoryItemProgram");
        // Items are numbered from 1 while the libraries index programs from 0, so item 1 reads
        // program(0).
        const auto index = item.number - 1;
        // Trailing blanks are trimmed before comparing, so names that differ only in padding show
        // once; "Bass" against "Lead" gives "Bass / Lead".
        const auto ours = document.program(index).getName().trimEnd();
        const auto theirs = device.program(index).getName().trimEnd();
        row.name = ours == theirs ? ours : ours + " / " + theirs;
        rows.push_back(row);
    }
    for (const auto& item : comparison.scales)
        rows.push_back(rowOf(item, "MemoryItemUserScale"));
    for (const auto& item : comparison.octaves)
        rows.push_back(rowOf(item, "MemoryItemUserOctave"));
    return rows;
}
} // namespace p40716_application
