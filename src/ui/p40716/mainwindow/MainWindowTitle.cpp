/*
 * Puts the window title together from the file status and the edit flag each time it is called.
 * The text comes from the localized strings.
 */
#include "ui/p40716/mainwindow/MainWindowTitle.h"

#include "app/DataEditStatus.h"
#include "app/LastSavedFileStatus.h"
#include "app/text/LocalizedText.h"

namespace p40716_ui
{
juce::String buildMainWindowTitle()
{
    const auto& savedFile = *application::LastSavedFileStatus::getInstance();
    // A saved file shows its name. An untitled document with a known origin shows the "from
    // backup" or "from file" text, with %1 replaced by the origin. Anything else shows the plain
    // untitled name.
    const auto fileName = savedFile.hasFile() ? savedFile.getFile().getFileName()
                          : savedFile.getUntitledOrigin().isNotEmpty()
                              ? localizedText(savedFile.getUntitledOriginKind() ==
                                                      application::LastSavedFileStatus::Origin::backup
                                                  ? "CommonUntitledFrom"
                                                  : "CommonUntitledFromFile")
                                    .replace("%1", savedFile.getUntitledOrigin())
                              : localizedText("CommonUntitledFileName");

    auto title = localizedText("CommonApplicationName") + " - " + fileName;
    // The modified mark is appended after the file name, so it shows only while there are unsaved
    // edits.
    if (application::DataEditStatus::getInstance()->isEdited())
        title += localizedText("CommonWindowTitleModified");
    return title;
}
} // namespace p40716_ui
