/*
 * Turns on developer or debug mode when the matching marker file exists in the settings folder; a
 * default-constructed folder is skipped.
 */
#include "app/p40716/startup/DebugModeModel.h"

namespace p40716_application
{
void DebugModeModel::readMarkerFiles(const juce::File& settingsFolder)
{
    if (settingsFolder == juce::File())
        return;
    if (settingsFolder.getChildFile("DeveloperMode_40716.txt").existsAsFile())
        setDeveloperMode(true);
    if (settingsFolder.getChildFile("DebugMode.txt").existsAsFile())
        setDebugMode(true);
}
} // namespace p40716_application
