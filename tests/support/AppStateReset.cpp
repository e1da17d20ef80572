/*
 * Resets each singleton in turn through its own clearing or selecting call. It then runs the
 * message loop, so notifications those calls queued are handled before the next test starts.
 */
#include "support/AppStateReset.h"

#include "app/ApplicationUndoManager.h"
#include "app/DataEditStatus.h"
#include "app/LastSavedFileStatus.h"
#include "app/p40716/CurrentProgramData.h"
#include "app/p40716/CurrentTuneOctData.h"
#include "app/p40716/CurrentTuneScaleData.h"
#include "app/p40716/LiveTransmission.h"
#include "app/p40716/file/ScalaMapInForce.h"
#include "app/p40716/report/ExchangeStatus.h"
#include "app/uistate/EditorPageState.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"
#include "support/MessagePump.h"

namespace testsupport
{
void resetApplicationState()
{
    // Installing null removes any live transmission left by an earlier test.
    p40716_application::LiveTransmission::install(nullptr);
    ui::programListPageShown = true;
    ui::tuningEditorState = {};

    auto* dataCenter = p40716_data::DataCenter::getInstance();
    dataCenter->library().initializeAll();
    dataCenter->presetLibrary().clear();
    application::ApplicationUndoManager::getInstance()->clearUndoHistory();
    application::DataEditStatus::getInstance()->clearEdited();
    application::LastSavedFileStatus::getInstance()->setFile({});
    // {0} selects the program at index 0.
    ui::SelectedProgramStatus::getInstance()->setSelected({0});
    p40716_data::CurrentProgramData::getInstance()->clearCurrentProgram();
    p40716_data::CurrentTuneScaleData::getInstance()->selectForEditing(0);
    p40716_data::CurrentTuneOctData::getInstance()->selectForEditing(0);
    p40716_application::ScalaMapInForce::getInstance()->resetMap();
    p40716_application::ExchangeStatus::getInstance()->clear();
    // Without this, notifications queued by the resets could reach listeners during the next test.
    pumpMessages();
}
} // namespace testsupport
