#pragma once

#include "data/Singleton.h"

#include <juce_core/juce_core.h>

namespace p40716_application
{
// Developer and debug features, switched on at start by marker files in the settings folder.
// Not deleted at shutdown: it lives until the process ends, so late readers still find it.
class DebugModeModel : public Singleton<DebugModeModel>
{
public:
    void setDeveloperMode(bool enabled) { developerMode = enabled; }
    void setDebugMode(bool enabled) { debugWindowEnabled = enabled; }

    // Offers the legacy editor import and preset saving in the File menu.
    bool isDeveloperMode() const { return developerMode; }
    // Offers the debug window in the Option menu.
    bool isDebugWindowEnabled() const { return debugWindowEnabled; }

    // Switches on each mode whose marker file exists in the folder; contents are never read,
    // and a missing marker clears nothing.
    void readMarkerFiles(const juce::File& settingsFolder);

private:
    bool developerMode = false;
    bool debugWindowEnabled = false;
};
} // namespace p40716_application
