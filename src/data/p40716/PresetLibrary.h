#pragma once

#include "data/Data.h"
#include "data/p40716/PresetData.h"

#include <vector>

namespace p40716_data
{
// All installed preset libraries, in the order they were loaded. It is only ever cleared and
// refilled as a whole, so users keep indexes into it, never pointers: a refill or a growing
// list moves the presets.
class PresetLibrary : public data::Data
{
public:
    PresetLibrary() = default;
    ~PresetLibrary() override = default;

    int getNumPresets() const { return static_cast<int>(presets.size()); }

    // The preset at the index, or the empty spare preset for any other index (silently).
    const PresetData& preset(int index) const;

    // Appends a copy; the list shares nothing with the preset that was read.
    void addPreset(const PresetData& presetToAdd) { presets.push_back(presetToAdd); }

    void clear() { presets.clear(); }

    // How the preset window names and sizes its tree: a library node is named by its DataID,
    // a program node "Preset:" with both indexes ("Preset:0-12"); a library shows NumOfProg
    // programs when that lies in 1...100, otherwise all 100.
    juce::String getLibraryNodeName(int presetIndex) const;
    static juce::String getProgramNodeName(int presetIndex, int programIndex);
    int getNumShownPrograms(int presetIndex) const;

private:
    std::vector<PresetData> presets;
    const PresetData sparePreset{};
};
} // namespace p40716_data
