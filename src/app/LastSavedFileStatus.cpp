/*
 * Holds the document's file and, for an untitled document, its origin; both setters schedule an
 * asynchronous notification that reports the file current when it runs.
 */
#include "app/LastSavedFileStatus.h"

namespace application
{

void LastSavedFileStatus::setFile(const juce::File& newFile)
{
    // Setting the same file again notifies nothing, unless an untitled origin must still be
    // forgotten.
    if (newFile == file && untitledOrigin.isEmpty())
        return;
    file = newFile;
    untitledOrigin.clear();
    triggerAsyncUpdate();
}

void LastSavedFileStatus::setUntitledFrom(const juce::String& origin, Origin kind)
{
    file = juce::File();
    untitledOrigin = origin;
    untitledOriginKind = kind;
    triggerAsyncUpdate();
}

void LastSavedFileStatus::handleAsyncUpdate()
{
    const auto current = file;
    forEachListener([&current](LastSavedFileStatusListener& l) { l.lastSavedFileChanged(current); });
}
} // namespace application
