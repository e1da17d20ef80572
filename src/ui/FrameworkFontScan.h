#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace ui::frameworkfontscan
{
// On Linux the framework opens every font file in every folder fonts.conf names the first time
// any text is drawn, which costs tens of milliseconds at each start (far more on a desktop with
// thousands of fonts). It reads its folders from JUCE_FONT_PATH instead when that is set, so
// the program points it at a folder of links to the files of the families it can draw with.
// The program draws the same: every family it or the framework could choose is among them.
// Elsewhere the platform lists its fonts itself and nothing here does anything.

// One installed face as fontconfig lists it.
struct InstalledFace
{
    juce::String file;
    juce::StringArray families; // every name of the family, in any language
    bool coversJapanese = false;
};

// The files the framework should scan: those of the wanted families, of the families the
// framework picks its default sans-serif, serif and monospaced fonts from, and with Japanese
// every face that covers it. Empty when none of the framework's sans-serif families is
// installed: its default would then be chosen among all families, so it must see them all.
juce::StringArray filesToScan(const std::vector<InstalledFace>& faces,
                              const juce::StringArray& wantedFamilies, bool japanese);

// The faces in the folders the framework scans, of the kinds of files it opens; empty
// elsewhere than on Linux.
std::vector<InstalledFace> installedFaces();

// Points the framework's font scan at a folder of links in cacheFolder to filesToScan (made
// again when the files change) and returns that folder. A folder of that name is used only when
// it is a real folder of the user's holding exactly those links. The folder is marked used
// ("<folder>.used-by-<pid>") while this start runs; folders no running start uses, and
// half-made folders of starts that crashed, are removed. Does nothing and returns no folder
// when JUCE_FONT_PATH is set already, when no file or link can be had, when the folder found
// is not one this program made, or elsewhere than on Linux: the framework then scans all its
// folders, as it always did.
juce::File limitToFamilies(const juce::StringArray& wantedFamilies, bool japanese,
                           const juce::File& cacheFolder);

// The user's cache folder ($XDG_CACHE_HOME, else ~/.cache).
juce::File userCacheFolder();
} // namespace ui::frameworkfontscan
