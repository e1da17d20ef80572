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
FileDiscardInteraction* current = &cancelling;
} // namespace

FileDiscardInteraction& FileDiscardInteraction::installed()
{
    return *current;
}

void FileDiscardInteraction::install(FileDiscardInteraction* interaction)
{
    current = interaction != nullptr ? interaction : &cancelling;
}
} // namespace application
