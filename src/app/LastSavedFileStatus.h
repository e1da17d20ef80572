#pragma once

#include "app/LastSavedFileStatusListener.h"
#include "data/ListenerHolder.h"
#include "data/Singleton.h"

#include <juce_events/juce_events.h>

namespace application
{
// The library file the document was opened from or last saved to; none while untitled.
class LastSavedFileStatus : public Singleton<LastSavedFileStatus>,
                            public ListenerHolder<LastSavedFileStatusListener>,
                            public juce::AsyncUpdater,
                            public juce::DeletedAtShutdown
{
public:
    // Also forgets where an untitled document came from.
    void setFile(const juce::File& newFile);
    bool hasFile() const { return file.getFullPathName().isNotEmpty(); }
    juce::File getFile() const { return file; }

    // Where an untitled document came from: a backup, or a file of another kind (a .syx dump).
    enum class Origin
    {
        backup,
        importedFile
    };

    // An untitled document read from somewhere it must not be saved back to (a backup, or a
    // file that is no library): the title names `origin`, and saving asks for a name.
    void setUntitledFrom(const juce::String& origin, Origin kind = Origin::backup);
    const juce::String& getUntitledOrigin() const { return untitledOrigin; }
    Origin getUntitledOriginKind() const { return untitledOriginKind; }

    void handleAsyncUpdate() override;

private:
    friend class Singleton<LastSavedFileStatus>;
    LastSavedFileStatus() = default;

    juce::File file;
    juce::String untitledOrigin;
    Origin untitledOriginKind = Origin::backup;
};
} // namespace application
