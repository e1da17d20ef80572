/*
 * Gates each device write on the warning preference, which counts as on when it was never stored,
 * and on the modal dialog scope.
 */
#include "ui/p40716/dialog/WriteConfirmation.h"

#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/ModalDialogScope.h"
#include "ui/dialog/ModalDialogPresenter.h"
#include "ui/p40716/dialog/WriteWarningComponent.h"

namespace p40716_ui
{
bool confirmWrite(p40716_preferences::PreferencesData& preferences)
{
    if (!preferences.getBool(p40716_preferences::keys::warnBeforeWriting, true))
        return true;

    // The scope lives until this function returns, so it covers the whole modal run of the
    // warning.
    ui::ModalDialogScope scope;
    if (scope.isDialogAlreadyShowing())
        return false;
    WriteWarningComponent content(preferences);
    return ui::ModalDialogPresenter::show(content, localizedText("WriteWarningDialogTitle")) == 1;
}
} // namespace p40716_ui
