/*
 * Tracks which program is current: one in the library, one in a preset, or none. It starts from
 * the library when exactly one program is selected. Each change of choice sends the program to the
 * installed LiveTransmission and schedules an asynchronous notification to observers. Undo-manager
 * changes notify observers only while a library program is current. getCurrentProgram resolves the
 * indices on every call and falls back to a default program for indices that no longer fit.
 */
#include "app/p40716/CurrentProgramData.h"

#include "app/ApplicationUndoManager.h"
#include "app/p40716/LiveTransmission.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/DataCenter.h"

namespace p40716_data
{
namespace
{
bool isProgramIndex(int index)
{
    return index >= 0 && index < LibraryData::numPrograms;
}
} // namespace

CurrentProgramData::CurrentProgramData()
{
    // Only a single selection is taken over; with none or several the source keeps its initial
    // value.
    const auto* selection = ui::SelectedProgramStatus::getInstance();
    if (selection->getSelectedCount() == 1)
    {
        source = libraryProgram;
        programIndex = selection->getSelected(0);
    }
    application::ApplicationUndoManager::getInstance()->addChangeListener(this);
}

CurrentProgramData::~CurrentProgramData()
{
    application::ApplicationUndoManager::removeListenerIfAlive(this);
}

const ProgramData& CurrentProgramData::getCurrentProgram() const
{
    // A stale index yields this default-constructed program rather than a failing lookup.
    static const ProgramData initialProgram;
    auto* dataCenter = DataCenter::getInstance();

    // Checked here rather than left to the records, which would print a diagnostic line for
    // what is only a stale index.
    if (source == libraryProgram && isProgramIndex(programIndex))
        return dataCenter->library().program(programIndex);

    const auto& presets = dataCenter->presetLibrary();
    if (source == presetProgram && presetIndex >= 0 && presetIndex < presets.getNumPresets() &&
        isProgramIndex(programIndex))
        return presets.preset(presetIndex).program(programIndex);

    return initialProgram;
}

void CurrentProgramData::selectLibraryProgram(int index)
{
    // Choosing the same program again neither transmits nor notifies.
    if (source == libraryProgram && programIndex == index)
        return;
    source = libraryProgram;
    presetIndex = -1;
    programIndex = index;
    currentChanged();
}

void CurrentProgramData::selectPresetProgram(int newPresetIndex, int newProgramIndex)
{
    if (source == presetProgram && presetIndex == newPresetIndex && programIndex == newProgramIndex)
        return;
    source = presetProgram;
    presetIndex = newPresetIndex;
    programIndex = newProgramIndex;
    currentChanged();
    // A preset program is not part of the library selection, so that selection is emptied.
    ui::SelectedProgramStatus::getInstance()->setSelected({});
}

void CurrentProgramData::clearCurrentProgram()
{
    if (source == none)
        return;
    source = none;
    presetIndex = -1;
    programIndex = -1;
    currentChanged();
}

void CurrentProgramData::currentChanged()
{
    // Nothing is transmitted when no program is current, but observers still hear of the change.
    if (source != none)
        p40716_application::LiveTransmission::installed().transmitProgram(getCurrentProgram());
    triggerAsyncUpdate();
}

void CurrentProgramData::refreshIfLibraryProgram()
{
    // Undo-manager changes leave a preset program or no program without notification.
    if (source == libraryProgram)
        triggerAsyncUpdate();
}

void CurrentProgramData::handleAsyncUpdate()
{
    forEachListener([](CurrentProgramDataObserver& o) { o.currentProgramChanged(); });
}

void CurrentProgramData::changeListenerCallback(juce::ChangeBroadcaster*)
{
    refreshIfLibraryProgram();
}
} // namespace p40716_data
