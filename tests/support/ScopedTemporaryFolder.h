#pragma once

#include <juce_core/juce_core.h>

namespace testsupport
{
// A fresh, empty folder under the system's temporary folder, deleted with its contents when
// the object goes away. Tests put settings and marker files here, never in the home folder.
class ScopedTemporaryFolder
{
public:
    ScopedTemporaryFolder();
    ~ScopedTemporaryFolder();

    ScopedTemporaryFolder(const ScopedTemporaryFolder&) = delete;
    ScopedTemporaryFolder& operator=(const ScopedTemporaryFolder&) = delete;

    const juce::File& getFolder() const { return folder; }

private:
    juce::File folder;
};
} // namespace testsupport
