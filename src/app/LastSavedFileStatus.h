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

    // An untitled document read from somewhere it must not be saved back to (a backup): the
    // title names `origin`, and saving asks for a name.
    void setUntitledFrom(const juce::String& origin);
    const juce::String& getUntitledOrigin() const { return untitledOrigin; }

    void handleAsyncUpdate() override;

private:
    friend class Singleton<LastSavedFileStatus>;
    LastSavedFileStatus() = default;

    juce::File file;
    juce::String untitledOrigin;
};
} // namespace application
