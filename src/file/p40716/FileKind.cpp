/*
 * Maps a file to its FileKind by comparing its extension, ignoring case, against a fixed table in
 * which the first match wins. Any other extension, or none at all, gives Unknown.
 */
#include "file/p40716/FileKind.h"

namespace p40716_file
{
FileKind fileKindOf(const juce::File& file)
{
    struct Entry
    {
        const char* extension;
        FileKind kind;
    };
    static const Entry entries[] = {
        {".qrvllib", FileKind::Library},   {".qrvlprog", FileKind::Program},
        {".qrvlpreset", FileKind::Preset}, {".iqrvlpreset", FileKind::InstalledPreset},
        {".qrvltuns", FileKind::Scale},    {".qrvltuno", FileKind::Octave},
        {".qrvle_all", FileKind::Legacy},  {".syx", FileKind::Syx},
        {".scl", FileKind::ScalaScale},
    };
    // getFileExtension keeps the dot, as the table entries do; for example "Song.QRVLLIB" gives
    // ".QRVLLIB", which matches ".qrvllib".
    const auto extension = file.getFileExtension();
    for (const auto& entry : entries)
        if (extension.equalsIgnoreCase(entry.extension))
            return entry.kind;
    return FileKind::Unknown;
}
} // namespace p40716_file
