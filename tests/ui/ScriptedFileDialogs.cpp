/*
 * Answers every chooser and box from public fields the test sets and records each request as text.
 * Choosers are recorded as title and pattern, and messages and OK/Cancel questions as "title:
 * message". Messages shown over a dialog get an "over dialog, " prefix.
 */
#include "ScriptedFileDialogs.h"

namespace testsupport
{
juce::File ScriptedFileDialogs::chooseFileToOpen(const juce::String& title, const juce::String& pattern)
{
    return answer(title, pattern);
}

juce::File ScriptedFileDialogs::chooseFileToSave(const juce::String& title, const juce::String& pattern)
{
    return answer(title, pattern);
}

std::optional<p40716_data::PresetInformation> ScriptedFileDialogs::askPresetInformation()
{
    ++presetQuestions;
    // The same stored value comes back on every call, including an empty optional if the test set
    // none.
    return presetInformation;
}

bool ScriptedFileDialogs::askOkCancel(const juce::String& title, const juce::String& message)
{
    questions.add(title + ": " + message);
    return replaceAnswer;
}

void ScriptedFileDialogs::showMessage(const juce::String& title, const juce::String& message)
{
    messages.add(title + ": " + message);
}

void ScriptedFileDialogs::showMessageOverDialog(const juce::String& title, const juce::String& message)
{
    messages.add("over dialog, " + title + ": " + message);
}

// Open and save both come here, so both add to choosers and return the same chosenFile.
juce::File ScriptedFileDialogs::answer(const juce::String& title, const juce::String& pattern)
{
    choosers.add(title + " " + pattern);
    return chosenFile;
}
} // namespace testsupport
