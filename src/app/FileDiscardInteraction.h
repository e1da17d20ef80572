#pragma once

#include <juce_core/juce_core.h>

namespace application
{
// What the discard check needs from the user interface: the Yes/No/Cancel question and the
// save command. The user interface installs its implementation at start; until then the
// question is answered with Cancel, so nothing unsaved is ever thrown away silently.
class FileDiscardInteraction
{
public:
    // Answers of askYesNoCancel, numbered as the framework's Yes/No/Cancel box numbers them;
    // closing the box answers cancel.
    static constexpr int yes = 1;
    static constexpr int no = 2;
    static constexpr int cancel = 0;

    virtual ~FileDiscardInteraction() = default;

    // Shows the box with the localized texts of the two keys and returns the answer.
    virtual int askYesNoCancel(const juce::String& titleKey, const juce::String& messageKey) = 0;
    // Runs the save command (save as for an untitled document); true when the library was
    // written. A failure has shown its own message.
    virtual bool save() = 0;

    static FileDiscardInteraction& installed();
    // nullptr goes back to the answer-Cancel default. The caller keeps ownership.
    static void install(FileDiscardInteraction* interaction);
};
} // namespace application
