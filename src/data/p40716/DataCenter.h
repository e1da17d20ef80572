#pragma once

#include "data/Singleton.h"
#include "data/p40716/LibraryData.h"
#include "data/p40716/PresetLibrary.h"

#include <juce_events/juce_events.h>

namespace p40716_data
{
// Owns the data the user works on for the whole run: the edited library and the installed
// preset libraries. It announces nothing itself; the broadcasters do.
class DataCenter : public Singleton<DataCenter>, public juce::DeletedAtShutdown
{
public:
    LibraryData& library() { return editedLibrary; }
    PresetLibrary& presetLibrary() { return presets; }

private:
    friend class Singleton<DataCenter>;
    DataCenter() = default;

    LibraryData editedLibrary;
    PresetLibrary presets;
};
} // namespace p40716_data
