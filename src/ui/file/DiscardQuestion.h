#pragma once

#include "app/FileDiscardInteraction.h"

namespace p40716_application
{
// The question before unsaved edits are thrown away, as a Yes/No/Cancel message box, and
// the save command behind Yes.
class DiscardQuestion : public application::FileDiscardInteraction
{
public:
    // The discard check has taken the modal dialog scope already, so the box is shown
    // directly rather than through AlertDialog, which would find a dialog showing.
    int askYesNoCancel(const juce::String& titleKey, const juce::String& messageKey) override;
    bool save() override;
};
} // namespace p40716_application
