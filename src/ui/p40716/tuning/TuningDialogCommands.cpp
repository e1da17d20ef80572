/*
 * Opens the tuning dialogs modally, with content built on the stack and handed to the presenter,
 * whose show returns the dialog's result.
 */
#include "ui/p40716/tuning/TuningDialogCommands.h"

#include "app/text/LocalizedText.h"
#include "app/uistate/ModalDialogScope.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "ui/dialog/ModalDialogPresenter.h"
#include "ui/p40716/tuning/ProgramTuningEditComponent.h"
#include "ui/p40716/tuning/TuningImportComponent.h"
#include "ui/p40716/tuning/TuningTemplateComponent.h"

namespace p40716_ui
{
namespace
{
// The dialog acts by itself; its result means nothing to the command.
template <typename Content>
void showUnlessAnotherDialogIsShowing(const char* titleKey)
{
    // The scope stays alive until show returns; while another dialog is showing, no content is
    // built or shown.
    ui::ModalDialogScope scope;
    if (scope.isDialogAlreadyShowing())
        return;
    Content content;
    ui::ModalDialogPresenter::show(content, localizedText(titleKey));
}
} // namespace

void showTuningImportDialog()
{
    showUnlessAnotherDialogIsShowing<TuningImportComponent>("ImportTuningDialogTitle");
}

void showTuningTemplateDialog()
{
    showUnlessAnotherDialogIsShowing<TuningTemplateComponent>("TuningTemplateDialogTitle");
}

std::optional<int> askProgramTuningDialog()
{
    // With no program selected, the dialog never opens.
    if (ui::SelectedProgramStatus::getInstance()->getSelectedCount() == 0)
        return std::nullopt;
    ProgramTuningEditComponent content;
    // Only result 1, given by OK, yields the index; Cancel's 0 or any other result gives nothing.
    if (ui::ModalDialogPresenter::show(content, localizedText("ProgramTuningDialogTitle")) != 1)
        return std::nullopt;
    return content.getProgramTuning().getIndex();
}
} // namespace p40716_ui
