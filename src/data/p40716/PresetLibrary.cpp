/*
 * Looks up installed presets by index and derives the names and sizes of the preset window's tree.
 * Each of these lookups goes through preset, so a bad index reads the spare preset rather than
 * failing.
 */
#include "data/p40716/PresetLibrary.h"

namespace p40716_data
{
const PresetData& PresetLibrary::preset(int index) const
{
    if (index >= 0 && index < getNumPresets())
        return presets[static_cast<size_t>(index)];
    return sparePreset;
}

juce::String PresetLibrary::getLibraryNodeName(int presetIndex) const
{
    return preset(presetIndex).getInformation().dataID;
}

juce::String PresetLibrary::getProgramNodeName(int presetIndex, int programIndex)
{
    return "Preset:" + juce::String(presetIndex) + "-" + juce::String(programIndex);
}

int PresetLibrary::getNumShownPrograms(int presetIndex) const
{
    const int numOfProg = preset(presetIndex).getInformation().numOfProg;
    // NumOfProg 40 shows 40 programs, while 0, a negative value or 150 shows all 100.
    return numOfProg >= 1 && numOfProg <= PresetData::numPrograms ? numOfProg : PresetData::numPrograms;
}
} // namespace p40716_data
