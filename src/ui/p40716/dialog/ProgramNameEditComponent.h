#pragma once

#include "data/p40716/ProgramName.h"
#include "ui/dialog/DialogContentComponent.h"
#include "ui/p40716/ProgramNameInputFilter.h"

// The rename dialog: one line for the new name of the first selected program. "OK" keeps the
// typed text as the result and ends with 1, "Cancel" ends with 0.
class ProgramNameEditComponent : public DialogContentComponent, public juce::Button::Listener
{
public:
    explicit ProgramNameEditComponent(const juce::String& currentName);
    ~ProgramNameEditComponent() override;

    // Shows the dialog for the first selected program, starting from its name; with no program
    // selected nothing is shown and the result is 0. On 1 the name holds the typed text.
    // (The caller's command decides whether a dialog may open; this takes no modal scope.)
    static int showDialog(p40716_data::ProgramName& name);
    // The name of the first selected program of the edited library, empty when none is.
    static juce::String firstSelectedProgramName();

    const p40716_data::ProgramName& getProgramName() const { return programName; }
    juce::TextEditor& getEditor() { return editor; }
    juce::TextButton& getOkButton() { return okButton; }
    juce::TextButton& getCancelButton() { return cancelButton; }

    void resized() override;
    void buttonClicked(juce::Button* button) override;

private:
    p40716_data::ProgramName programName;
    juce::TextButton cancelButton{"new button"};
    juce::TextButton okButton{"new button"};
    // Declared before the editor, which keeps a pointer to it.
    p40716_ui::ProgramNameInputFilter nameFilter;
    juce::TextEditor editor{"new text editor"};
};
