/*
 * Renders the collection's answers as either one JSON value or lines of text: an add report, lists
 * of sounds, duplicates, similar sounds and a place's history. The JSON side builds each record
 * with JsonObject and each list with jsonArray, nesting an occurrence array inside every sound
 * record. The text side appends lines to one string, and sound lists and similar-sound lists share
 * appendSoundLines, so both show the same layout. Times are written the same way in both forms,
 * and read errors are shown as the localized text for their code.
 */
#include "cli/CollectionJson.h"

#include "app/text/LocalizedText.h"
#include "cli/JsonText.h"
#include "file/FileErrorCodes.h"

namespace cli
{
namespace
{
using p40716_collection::Occurrence;
using p40716_collection::SoundView;

// Gives the bare JSON literals, not quoted text, which is why callers pass the result to add
// rather than addText.
juce::String jsonBool(bool value)
{
    return value ? "true" : "false";
}

// JUCE's ISO 8601 form with its divider characters (dashes and colons), used for every time in
// both the JSON and the text output so the two agree.
juce::String seenText(const juce::Time& time)
{
    return time.toISO8601(true);
}

// An occurrence's place is written under the key "program", not "place".
juce::String occurrenceJson(const Occurrence& occurrence)
{
    return JsonObject()
        .addText("path", occurrence.path)
        .addNumber("program", occurrence.place)
        .addText("name", occurrence.name)
        .addText("seen", seenText(occurrence.seen))
        .toString();
}

juce::String occurrencesJson(const std::vector<Occurrence>& occurrences)
{
    return jsonArray(occurrences, occurrenceJson);
}

// Each text is turned into a JSON string by jsonString before jsonArray joins them.
juce::String textsJson(const juce::StringArray& texts)
{
    return jsonArray(texts, [](const juce::String& text) { return jsonString(text); });
}

// Maps the numeric read error to its text key and then to the localized text.
juce::String readErrorText(int code)
{
    return localizedText(file::readErrorKey(code));
}

// Writes one header line, then one line per occurrence indented by four spaces as "path:place
// name  seen". On the header, extra comes right after the names, and tags, favourite and hidden
// are added only when present. For example, id "a1" with names {"Lead", "Pad"}, tag "bass" and
// favourite set gives "a1  Lead / Pad  [bass]  favourite".
void appendSoundLines(juce::String& text, const SoundView& sound, const juce::String& extra)
{
    text << sound.id << "  " << sound.names.joinIntoString(" / ") << extra;
    if (!sound.tags.isEmpty())
        text << "  [" << sound.tags.joinIntoString(", ") << "]";
    if (sound.favourite)
        text << "  favourite";
    if (sound.hidden)
        text << "  hidden";
    text << "\n";
    for (const auto& occurrence : sound.occurrences)
        text << "    " << occurrence.path << ":" << occurrence.place << "  " << occurrence.name << "  "
             << seenText(occurrence.seen) << "\n";
}
} // namespace

// Skipped files carry their path and the localized error text but not the numeric code, which only
// the text form shows.
juce::String addReportJson(const p40716_collection::AddReport& report)
{
    return JsonObject()
        .addNumber("files", report.files)
        .addNumber("unchanged", report.unchanged)
        .add("skipped", jsonArray(report.skipped,
                                  [](const p40716_collection::AddReport::Skipped& skipped)
                                  {
                                      return JsonObject()
                                          .addText("path", skipped.file.getFullPathName())
                                          .addText("error", readErrorText(skipped.readError))
                                          .toString();
                                  }))
        .addNumber("occurrences", report.counts.occurrences)
        .addNumber("newSounds", report.counts.newSounds)
        .toString();
}

// One summary line, then one line per skipped file. For example, 3 files with 1 unchanged and 1
// skipped, adding 40 occurrences and 12 new sounds, reads "3 files read, 1 unchanged, 1 skipped;
// 40 occurrences and 12 new sounds added".
juce::String addReportText(const p40716_collection::AddReport& report)
{
    juce::String text;
    text << report.files << " files read, " << report.unchanged << " unchanged, "
         << static_cast<int>(report.skipped.size()) << " skipped; " << report.counts.occurrences
         << " occurrences and " << report.counts.newSounds << " new sounds added\n";
    for (const auto& skipped : report.skipped)
        text << "skipped " << skipped.file.getFullPathName() << ": error " << skipped.readError << ": "
             << readErrorText(skipped.readError) << "\n";
    return text;
}

juce::String soundsJson(const std::vector<SoundView>& sounds)
{
    return jsonArray(sounds,
                     [](const SoundView& sound)
                     {
                         return JsonObject()
                             .addText("sound", sound.id)
                             .add("names", textsJson(sound.names))
                             .add("tags", textsJson(sound.tags))
                             .add("favourite", jsonBool(sound.favourite))
                             .add("occurrences", occurrencesJson(sound.occurrences))
                             .toString();
                     });
}

// A narrower record than soundsJson: only the sound's id and its occurrences, with no names, tags
// or favourite.
juce::String duplicatesJson(const std::vector<SoundView>& sounds)
{
    return jsonArray(sounds,
                     [](const SoundView& sound)
                     {
                         return JsonObject()
                             .addText("sound", sound.id)
                             .add("occurrences", occurrencesJson(sound.occurrences))
                             .toString();
                     });
}

// An empty list gives an empty string, not an empty line.
juce::String soundsText(const std::vector<SoundView>& sounds)
{
    juce::String text;
    for (const auto& sound : sounds)
        appendSoundLines(text, sound, {});
    return text;
}

// Each entry adds the count of differing bytes beside the sound's id and occurrences.
juce::String similarJson(const std::vector<p40716_collection::SimilarSound>& sounds)
{
    return jsonArray(sounds,
                     [](const p40716_collection::SimilarSound& similar)
                     {
                         return JsonObject()
                             .addText("sound", similar.sound.id)
                             .addNumber("differingBytes", similar.differingBytes)
                             .add("occurrences", occurrencesJson(similar.sound.occurrences))
                             .toString();
                     });
}

// Passes "  (N bytes differ)" as the extra text, so it lands right after the names, e.g. "  (3
// bytes differ)".
juce::String similarText(const std::vector<p40716_collection::SimilarSound>& sounds)
{
    juce::String text;
    for (const auto& similar : sounds)
        appendSoundLines(text, similar.sound,
                         "  (" + juce::String(similar.differingBytes) + " bytes differ)");
    return text;
}

juce::String historyJson(const std::vector<p40716_collection::PlaceVersion>& versions)
{
    return jsonArray(versions,
                     [](const p40716_collection::PlaceVersion& version)
                     {
                         return JsonObject()
                             .addText("seen", seenText(version.seen))
                             .addText("sound", version.soundId)
                             .addText("name", version.name)
                             .add("changed", jsonBool(version.changed))
                             .toString();
                     });
}

// One line per version; the word "changed" is added only when the version's changed flag is set.
juce::String historyText(const std::vector<p40716_collection::PlaceVersion>& versions)
{
    juce::String text;
    for (const auto& version : versions)
        text << seenText(version.seen) << "  " << version.soundId << "  " << version.name
             << (version.changed ? "  changed" : "") << "\n";
    return text;
}
} // namespace cli
