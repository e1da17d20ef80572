/*
 * Holds the process-wide discard interaction behind a pointer. It starts at a built-in interaction
 * that cancels every question and fails every save, so checks made before one is installed stop.
 */
#include "app/FileDiscardInteraction.h"

namespace application
{
namespace
{
class CancellingInteraction : public FileDiscardInteraction
{
public:
    int askYesNoCancel(const juce::String&, const juce::String&) override { return cancel; }
    bool save() override { return false; }
};

CancellingInteraction cancelling;
FileDiscardInteraction* installedDiscardInteraction = &cancelling;
} // namespace

FileDiscardInteraction& FileDiscardInteraction::installed()
{
    return *installedDiscardInteraction;
}

void FileDiscardInteraction::install(FileDiscardInteraction* interaction)
{
    // Passing null restores the cancelling default, so installed() always has an interaction to
    // return.
    installedDiscardInteraction = interaction != nullptr ? interaction : &cancelling;
}
} // namespace application
