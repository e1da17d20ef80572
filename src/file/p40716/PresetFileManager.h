#pragma once

#include "file/SafeFileSaver.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace p40716_file
{
// Keeps the installed preset libraries in one folder ("Preset Data" beside the preferences
// file) with an index of them, "PresetFileInformation.xml". Each installed file is a copy of an
// imported preset file, named after its DataID made safe as a file name, so that no DataID
// can put a file outside the folder; entries are still matched by DataID.
class PresetFileManager
{
public:
    static constexpr const char* folderName = "Preset Data";
    static constexpr const char* indexFileName = "PresetFileInformation.xml";
    static constexpr const char* installedExtension = ".iqrvlpreset";

    // Reads the index in presetFolder; a missing or unreadable index is an empty one.
    explicit PresetFileManager(const juce::File& presetFolder,
                               file::SafeFileSaver& saver = file::SafeFileSaver::standard());

    // The preset folder, created when missing.
    juce::File getPresetFolder() const;

    int getNumPresetFiles() const;

    // The installed file of an index entry; the empty path when the entry names none, or names
    // something that is not a plain file name inside the folder.
    juce::File getPresetFile(int index) const;

    // Installs a copy of a preset file. A DataID already installed (letter case ignored) has
    // its file replaced; a new one gets a new file and index entry. False when the file is
    // no preset file or could not be installed.
    bool importPresetFile(const juce::File& presetFile);
    bool importPresetBytes(const juce::MemoryBlock& presetBytes);

    // Installs the factory presets built into the program.
    bool installFactoryPresets();

    // Deletes the preset folder with everything in it; false when there was none.
    bool uninstallAll();

    // The factory preset archive built into the program.
    static juce::MemoryBlock factoryPresetArchive();

private:
    const juce::XmlElement* findEntry(const juce::String& dataID) const;
    juce::String newFileName(const juce::String& dataID) const;
    bool saveIndex();

    juce::File folder;
    file::SafeFileSaver& saver;
    std::unique_ptr<juce::XmlElement> index;
};
} // namespace p40716_file
