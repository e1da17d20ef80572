#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace p40716_application
{
// One write's backup as the folder's manifest records it: when the write began, what was
// written, the backup itself (a file, or a folder for several programs) and every file the
// backup made, all named relative to the backup folder.
struct BackupWrite
{
    juce::int64 startedMs = 0; // milliseconds since 1970 (UTC), so a clock change does not reorder
    int number = 0;            // counts up; orders writes begun in the same millisecond
    juce::String what;
    juce::String entry;
    juce::StringArray madeFiles;

    // Newer first.
    bool isNewerThan(const BackupWrite& other) const;
};

// "Backups.xml" in the backup folder: the writes whose backups the program made there, and so
// the only files it ever deletes. A folder without it holds no backups of this layout; a
// manifest that cannot be read counts as empty, which deletes nothing.
class BackupManifest
{
public:
    static constexpr const char* fileName = "Backups.xml";

    explicit BackupManifest(const juce::File& backupFolder);

    // What the manifest file holds now; entries whose names would reach outside the folder are
    // left out.
    std::vector<BackupWrite> read() const;
    bool write(const std::vector<BackupWrite>& writes) const;

    // The file or folder a name of the manifest stands for, or File() when the name reaches
    // outside the folder.
    juce::File resolve(const juce::String& relativeName) const;

private:
    const juce::File folder;
};
} // namespace p40716_application
