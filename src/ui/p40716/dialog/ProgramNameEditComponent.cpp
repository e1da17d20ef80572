#include "ui/p40716/dialog/ProgramNameEditComponent.h"

#include "app/text/LocalizedText.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"
#include "ui/dialog/ModalDialogPresenter.h"

ProgramNameEditComponent::ProgramNameEditComponent(const juce::String& currentName)
{
    // The framework's translation set carries the Japanese word.
    cancelButton.setButtonText(juce::translate("Cancel"));
    okButton.setButtonText("OK");
    for (auto* button : {&cancelButton, &okButton})
    {
        addChild(*button);
        button->addListener(this);
    }

    editor.setMultiLine(false);
    editor.setReadOnly(false);
    editor.setScrollbarsShown(true);
    editor.setCaretVisible(true);
    editor.setPopupMenuEnabled(true);
    // Typing and pasting take only what the device can show, as in the list.
    editor.setInputFilter(&nameFilter, false);
    // A text editor colours text as it is inserted, so it takes the dialog's look first.
    addChild(editor);
    editor.setText(currentName, false);
    // Return confirms the name, as OK does.
    editor.onReturnKey = [this] { buttonClicked(&okButton); };
    focusWhenShown(editor);

    setSize(206, 100);
}

ProgramNameEditComponent::~ProgramNameEditComponent()
{
    cancelButton.removeListener(this);
    okButton.removeListener(this);
}

juce::String ProgramNameEditComponent::firstSelectedProgramName()
{
    const auto& selection = *ui::SelectedProgramStatus::getInstance();
    if (selection.getSelectedCount() == 0)
        return {};
    return p40716_data::DataCenter::getInstance()->library().program(selection.getSelected(0)).getName();
}

int ProgramNameEditComponent::showDialog(p40716_data::ProgramName& name)
{
    if (ui::SelectedProgramStatus::getInstance()->getSelectedCount() == 0)
        return 0;
    ProgramNameEditComponent content(firstSelectedProgramName());
    const auto result = ui::ModalDialogPresenter::show(content, localizedText("ProgramNameDialogTitle"));
    if (result == 1)
        name = content.getProgramName();
    return result;
}

void ProgramNameEditComponent::resized()
{
    editor.setBounds(20, 24, 164, 24);
    okButton.setBounds(20, 60, 78, 24);
    cancelButton.setBounds(108, 60, 78, 24);
}

void ProgramNameEditComponent::buttonClicked(juce::Button* button)
{
    if (button == &okButton)
    {
        programName.setText(editor.getText());
        endDialog(1);
    }
    else if (button == &cancelButton)
    {
        endDialog(0);
    }
}
