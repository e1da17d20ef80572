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
    void setFile(const juce::File& newFile);
    bool hasFile() const { return file.getFullPathName().isNotEmpty(); }
    juce::File getFile() const { return file; }

    void handleAsyncUpdate() override;

private:
    friend class Singleton<LastSavedFileStatus>;
    LastSavedFileStatus() = default;

    juce::File file;
};
} // namespace application
