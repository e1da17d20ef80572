/*
 * Writes the readable info listing: a count line, the preset fields when present, then one line
 * per program, scale and octave in that order. Program lines pad some columns into a loose table.
 * Tuning lines say how many keys differ from the initial tuning. Free text from the file goes
 * through oneLine, so a comment with line breaks cannot split an entry.
 */
#include "cli/InfoText.h"

#include "cli/ProgramColumns.h"

namespace cli
{
namespace
{
// Replaces each CR, LF and tab with one space, mapped one to one, so the text keeps its length.
juce::String oneLine(const juce::String& text)
{
    return text.replaceCharacters("\r\n\t", "   ");
}

juce::String programLine(const Numbered<p40716_data::ProgramData>& item)
{
    const ProgramColumns columns(item.record);
    juce::String line;
    // The number is right-aligned in 3 columns, and name and slider are padded to 12; longer texts
    // are not cut, so later columns shift, and the VCO texts are not padded.
    line << juce::String(item.number).paddedLeft(' ', 3) << "  " << columns.name.paddedRight(' ', 12) << "  "
         << columns.vco1 << "  " << columns.vco2 << "  " << columns.slider.paddedRight(' ', 12) << "  "
         << columns.microtuning;
    // trimEnd drops the padding left over when the last column is empty.
    return line.trimEnd();
}

// Keys whose pitch differs from the initial tuning's.
template <typename Tuning>
int retunedKeys(const Tuning& tuning)
{
    const auto& initial = Tuning::getInitialNotes();
    const auto& notes = tuning.getNotes();
    int count = 0;
    // Counts keys, not bytes: the inner loop breaks at the first differing byte, so a key with
    // three changed bytes counts once, and keys 0 and 5 differing give 2.
    for (size_t key = 0; key < static_cast<size_t>(Tuning::numKeys); ++key)
        for (size_t byte = 0; byte < Tuning::bytesPerKey; ++byte)
            if (notes[key * Tuning::bytesPerKey + byte] != initial[key * Tuning::bytesPerKey + byte])
            {
                ++count;
                break;
            }
    return count;
}

template <typename Tuning>
juce::String tuningLine(const char* kind, const Numbered<Tuning>& item)
{
    const int retuned = retunedKeys(item.record);
    juce::String line;
    line << kind << " " << item.number << ": "
         << (retuned == 0 ? juce::String("equal temperament")
                          : juce::String(retuned) + " of " + juce::String(Tuning::numKeys) + " keys retuned");
    const auto& information = item.record.getInformation();
    // Programmer and comment are appended only when not empty, each flattened to one line.
    if (information.getProgrammer().isNotEmpty())
        line << "; programmer: " << oneLine(information.getProgrammer());
    if (information.getComment().isNotEmpty())
        line << "; comment: " << oneLine(information.getComment());
    return line;
}

juce::String presetLines(const p40716_data::PresetInformation& information)
{
    juce::String lines;
    lines << "DataID: " << oneLine(information.dataID) << "\n"
          << "Name: " << oneLine(information.name) << "\n"
          << "Author: " << oneLine(information.author) << "\n"
          << "Version: " << information.version << "\n"
          << "NumOfProg: " << information.numOfProg << "\n"
          << "Date: " << oneLine(information.date) << "\n"
          << "Prefix: " << oneLine(information.prefix) << "\n"
          << "Copyright: " << oneLine(information.copyright) << "\n";
    return lines;
}
} // namespace

juce::String infoText(const LoadedFile& loaded)
{
    juce::String text;
    text << loaded.kind << ": " << static_cast<int>(loaded.programs.size()) << " programs, "
         << static_cast<int>(loaded.scales.size()) << " user scales, "
         << static_cast<int>(loaded.octaves.size()) << " user octaves\n";
    if (loaded.preset.has_value())
        text << presetLines(*loaded.preset);
    for (const auto& program : loaded.programs)
        text << programLine(program) << "\n";
    for (const auto& scale : loaded.scales)
        text << tuningLine("scale", scale) << "\n";
    for (const auto& octave : loaded.octaves)
        text << tuningLine("octave", octave) << "\n";
    return text;
}
} // namespace cli
