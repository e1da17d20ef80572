/*
 * Builds the one-line JSON for info from a loaded file. Each program, scale and octave becomes an
 * object with its number, programmer and comment. Programs add their list texts and their image,
 * and tunings add their notes, both as hex. The preset object is appended last, and only when the
 * file carried preset information.
 */
#include "cli/InfoJson.h"

#include "cli/JsonText.h"
#include "cli/ProgramColumns.h"

namespace cli
{
namespace
{
// Name and the four parameter texts come from ProgramColumns, the same texts the info lines show;
// the image bytes are written as one hex string.
juce::String programJson(const Numbered<p40716_data::ProgramData>& item)
{
    const ProgramColumns columns(item.record);
    const auto& image = item.record.getImage();
    return JsonObject()
        .addNumber("number", item.number)
        .addText("name", columns.name)
        .addText("vco1", columns.vco1)
        .addText("vco2", columns.vco2)
        .addText("slider", columns.slider)
        .addText("microtuning", columns.microtuning)
        .addText("programmer", item.record.getInformation().getProgrammer())
        .addText("comment", item.record.getInformation().getComment())
        .addText("image", hexDigits(image.data(), image.size()))
        .toString();
}

// One template serves scales and octaves, since both expose getNotes and getInformation; the hex
// length follows the size of the notes array.
template <typename Tuning>
juce::String tuningJson(const Numbered<Tuning>& item)
{
    const auto& notes = item.record.getNotes();
    return JsonObject()
        .addNumber("number", item.number)
        .addText("programmer", item.record.getInformation().getProgrammer())
        .addText("comment", item.record.getInformation().getComment())
        .addText("notes", hexDigits(notes.data(), notes.size()))
        .toString();
}

// Keys keep the capitalized names of the preset fields, unlike the lowercase keys used everywhere
// else in the output.
juce::String presetJson(const p40716_data::PresetInformation& information)
{
    return JsonObject()
        .addText("DataID", information.dataID)
        .addText("Name", information.name)
        .addText("Author", information.author)
        .addNumber("Version", information.version)
        .addNumber("NumOfProg", information.numOfProg)
        .addText("Date", information.date)
        .addText("Prefix", information.prefix)
        .addText("Copyright", information.copyright)
        .toString();
}
} // namespace

juce::String infoJson(const LoadedFile& loaded)
{
    JsonObject root;
    root.addText("kind", loaded.kind)
        .add("programs", jsonArray(loaded.programs, programJson))
        .add("scales", jsonArray(loaded.scales, tuningJson<p40716_data::TuneScaleData>))
        .add("octaves", jsonArray(loaded.octaves, tuningJson<p40716_data::TuneOctData>));
    if (loaded.preset.has_value())
        root.add("preset", presetJson(*loaded.preset));
    return root.toString();
}
} // namespace cli
