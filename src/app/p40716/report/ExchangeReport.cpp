/*
 * Builds the localized one-line reports shown after an exchange: received, wrote, compared,
 * failed, written but not verified, and done. Every sentence comes from a localized template
 * filled in by position through filled. Counts are phrased by counted and put into a list by
 * listed, and several sentences are chained by joined through the ExchangeReportJoin template.
 * When backup files are given, a closing sentence names the file or its folder, and backupPath
 * gives the full path for the tooltip.
 */
#include "app/p40716/report/ExchangeReport.h"

#include "app/text/LocalizedText.h"

namespace p40716_application::exchange_report
{
namespace
{
// The text of a key with %1, %2, … replaced by the arguments in turn.
juce::String filled(const char* key, std::initializer_list<juce::String> arguments)
{
    // Each %n is replaced wherever it occurs; a template that lacks a placeholder for some
    // argument simply drops that argument.
    auto text = localizedText(key);
    int number = 1;
    for (const auto& argument : arguments)
        text = text.replace("%" + juce::String(number++), argument);
    return text;
}

juce::String counted(int count, const char* oneKey, const char* manyKey)
{
    // Exactly one uses the singular key, which takes no number; any other count fills %1 of the
    // plural template, so 3 gives "3".
    return count == 1 ? localizedText(oneKey) : filled(manyKey, {juce::String(count)});
}

// "a", "a and b", "a, b and c"
juce::String listed(const juce::StringArray& parts)
{
    if (parts.isEmpty())
        return {};
    // The list is built from left to right: for a, b and c, the first step fills
    // ExchangeReportList with a and b, and the last step fills ExchangeReportListLast with that
    // result and c.
    auto text = parts[0];
    for (int i = 1; i < parts.size(); ++i)
        text =
            filled(i == parts.size() - 1 ? "ExchangeReportListLast" : "ExchangeReportList", {text, parts[i]});
    return text;
}

// The whole path is the tooltip's: the line names only the file or the folder.
juce::String backupText(const juce::Array<juce::File>& files)
{
    // Several files are named by the first file's folder and the total count.
    if (files.size() == 1)
        return files.getFirst().getFileName();
    return filled("ExchangeReportBackupFiles",
                  {files.getFirst().getParentDirectory().getFileName(), juce::String(files.size())});
}

juce::String joined(const juce::StringArray& sentences)
{
    // Indexing an empty array gives an empty string; every caller here passes at least one
    // sentence.
    auto text = sentences[0];
    for (int i = 1; i < sentences.size(); ++i)
        text = filled("ExchangeReportJoin", {text, sentences[i]});
    return text;
}

// The title, the time and why in the sentence of `key`, then the backup kept, if any.
juce::String unsuccessful(const char* key, const juce::String& title, juce::uint32 milliseconds,
                          const juce::String& message, const juce::String& detail,
                          const juce::Array<juce::File>& backupFiles)
{
    juce::StringArray why;
    // The message and each line of the detail become separate parts; they are trimmed, blank parts
    // are removed, and the rest are joined with single spaces as the reason in the template.
    why.add(message.trim());
    why.addLines(detail);
    why.trim();
    why.removeEmptyStrings();
    juce::StringArray sentences{filled(key, {title, duration(milliseconds), why.joinIntoString(" ")})};
    if (!backupFiles.isEmpty())
        sentences.add(filled("ExchangeReportBackup", {backupText(backupFiles)}));
    return joined(sentences);
}

int countDiffering(const std::vector<p40716_data::ComparedItem>& items)
{
    int count = 0;
    for (const auto& item : items)
        count += item.status == p40716_data::ComparisonStatus::same ? 0 : 1;
    return count;
}
} // namespace

juce::String countedItems(int programs, int scales, int octaves)
{
    juce::StringArray parts;
    // Kinds with no items are left out, so all zeros give an empty text, which comparisonSummary
    // and compared read as nothing differing.
    if (programs > 0)
        parts.add(counted(programs, "ExchangeReportOneProgram", "ExchangeReportPrograms"));
    if (scales > 0)
        parts.add(counted(scales, "ExchangeReportOneUserScale", "ExchangeReportUserScales"));
    if (octaves > 0)
        parts.add(counted(octaves, "ExchangeReportOneUserOctave", "ExchangeReportUserOctaves"));
    return listed(parts);
}

juce::String countedItems(const p40716_data::DeviceMemoryItems& items)
{
    return countedItems(static_cast<int>(items.programs.size()), static_cast<int>(items.scales.size()),
                        static_cast<int>(items.octaves.size()));
}

juce::String differingItems(const p40716_data::LibraryComparison& comparison)
{
    return countedItems(countDiffering(comparison.programs), countDiffering(comparison.scales),
                        countDiffering(comparison.octaves));
}

juce::String duration(juce::uint32 milliseconds)
{
    // Seconds with one decimal: 1234 milliseconds give "1.2".
    return filled("ExchangeReportSeconds", {juce::String(milliseconds / 1000.0, 1)});
}

juce::String received(const p40716_data::DeviceMemoryItems& items, juce::uint32 milliseconds)
{
    return filled("ExchangeReportReceived", {countedItems(items), duration(milliseconds)});
}

juce::String wrote(const p40716_data::DeviceMemoryItems& items, juce::uint32 milliseconds, bool verified,
                   const juce::Array<juce::File>& backupFiles)
{
    juce::StringArray sentences{filled("ExchangeReportWrote", {countedItems(items), duration(milliseconds)})};
    // The verified sentence comes before the backup sentence, and both follow the main sentence.
    if (verified)
        sentences.add(localizedText("ExchangeReportVerified"));
    if (!backupFiles.isEmpty())
        sentences.add(filled("ExchangeReportBackup", {backupText(backupFiles)}));
    return joined(sentences);
}

juce::String compared(const p40716_data::LibraryComparison& comparison, juce::uint32 milliseconds)
{
    const auto all =
        countedItems(static_cast<int>(comparison.programs.size()), static_cast<int>(comparison.scales.size()),
                     static_cast<int>(comparison.octaves.size()));
    const auto differing = differingItems(comparison);
    // An empty list of differing items means every compared item is the same.
    const auto outcome = differing.isEmpty() ? localizedText("ExchangeReportAllSame")
                                             : filled("ExchangeReportDiffering", {differing});
    return filled("ExchangeReportCompared", {all, duration(milliseconds), outcome});
}

juce::String failed(const juce::String& title, juce::uint32 milliseconds, const juce::String& message,
                    const juce::String& detail, const juce::Array<juce::File>& backupFiles)
{
    return unsuccessful("ExchangeReportFailed", title, milliseconds, message, detail, backupFiles);
}

juce::String writtenButNotVerified(const juce::String& title, juce::uint32 milliseconds,
                                   const juce::String& message, const juce::String& detail,
                                   const juce::Array<juce::File>& backupFiles)
{
    return unsuccessful("ExchangeReportWrittenVerifyFailed", title, milliseconds, message, detail,
                        backupFiles);
}

juce::String withRetries(const juce::String& line, int retries)
{
    // A count of zero or less leaves the line as it is; otherwise the retry sentence is joined
    // after it, using the singular form for exactly one.
    if (retries <= 0)
        return line;
    return joined({line, counted(retries, "ExchangeReportOneRetry", "ExchangeReportRetries")});
}

juce::String backupPath(const juce::Array<juce::File>& backupFiles)
{
    if (backupFiles.isEmpty())
        return {};
    const auto& first = backupFiles.getFirst();
    // One file gives its own full path, and several give the first file's folder, matching the
    // short name that backupText puts in the line.
    return (backupFiles.size() == 1 ? first : first.getParentDirectory()).getFullPathName();
}

juce::String done(const juce::String& title, juce::uint32 milliseconds)
{
    // Has no backup or retry part; withRetries can add the retry count afterwards.
    return filled("ExchangeReportDone", {title, duration(milliseconds)});
}
} // namespace p40716_application::exchange_report
