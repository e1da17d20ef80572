#include "app/LastSavedFileStatus.h"

namespace application
{

void LastSavedFileStatus::setFile(const juce::File& newFile)
{
    if (newFile == file)
        return;
    file = newFile;
    triggerAsyncUpdate();
}

void LastSavedFileStatus::handleAsyncUpdate()
{
    const auto current = file;
    forEachListener([&current](LastSavedFileStatusListener& l) { l.lastSavedFileChanged(current); });
}
} // namespace application
