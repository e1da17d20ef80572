/*
 * Routes each read and write of the tuning editor to the current scale model or the current octave
 * model, chosen by tuningEditorState at each call, and to the matching library record.
 * storeUndoStep records the edit buffer as an undo step and merges close cent box steps.
 * keepLibraryRecord, restoreLibraryRecord and putBackKeptRecord bracket a drag, so they pair up
 * only while the target stays the same.
 */
#include "ui/p40716/tuningeditor/EditedTuning.h"

#include "app/ApplicationUndoManager.h"
#include "app/p40716/CurrentTuneOctData.h"
#include "app/p40716/CurrentTuneScaleData.h"
#include "app/p40716/EditTransactions.h"
#include "app/uistate/EditorPageState.h"
#include "data/p40716/DataCenter.h"

namespace p40716_ui
{
namespace
{
using p40716_data::CurrentTuneOctData;
using p40716_data::CurrentTuneScaleData;

const ui::TuningEditorState& state()
{
    return ui::tuningEditorState;
}

CurrentTuneScaleData& scaleModel()
{
    return *CurrentTuneScaleData::getInstance();
}

CurrentTuneOctData& octaveModel()
{
    return *CurrentTuneOctData::getInstance();
}

p40716_data::LibraryData& library()
{
    return p40716_data::DataCenter::getInstance()->library();
}
} // namespace

void EditedTuning::select()
{
    if (state().isScaleTarget())
        scaleModel().selectForEditing(state().scaleIndex());
    else
        octaveModel().selectForEditing(state().octaveIndex());
}

int EditedTuning::getNote(int entry) const
{
    return state().isScaleTarget() ? scaleModel().getDisplayedNote(entry)
                                   : octaveModel().getDisplayedNote(entry);
}

int EditedTuning::getCents(int entry) const
{
    return state().isScaleTarget() ? scaleModel().getDisplayedCents(entry)
                                   : octaveModel().getDisplayedCents(entry);
}

void EditedTuning::setNote(int entry, int note)
{
    if (state().isScaleTarget())
        scaleModel().setDisplayedNote(entry, note);
    else
        octaveModel().setDisplayedNote(entry, note);
}

void EditedTuning::setCents(int entry, int cents)
{
    if (state().isScaleTarget())
        scaleModel().setDisplayedCents(entry, cents);
    else
        octaveModel().setDisplayedCents(entry, cents);
}

void EditedTuning::initialise()
{
    if (state().isScaleTarget())
        scaleModel().resetEditBuffer();
    else
        octaveModel().resetEditBuffer();
}

void EditedTuning::storeBack()
{
    if (state().isScaleTarget())
        scaleModel().commitToLibrary(state().scaleIndex());
    else
        octaveModel().commitToLibrary(state().octaveIndex());
}

void EditedTuning::storeUndoStep(int centBoxEntry)
{
    auto& history = *application::ApplicationUndoManager::getInstance();
    const bool scaleTarget = state().isScaleTarget();
    const int targetIndex = scaleTarget ? state().scaleIndex() : state().octaveIndex();
    // The clock is read once, so the join test and the stored time use the same value; unsigned
    // subtraction keeps now - time right across a counter wrap.
    const auto now = clock();
    const auto& last = lastCentBoxStep;
    // Nothing undone, redone or done in between: the history stands on the last step.
    const bool join =
        centBoxEntry != noCentBox && last.entry == centBoxEntry && last.scaleTarget == scaleTarget &&
        last.targetIndex == targetIndex && now - last.time < joiningMs && !history.canRedo() &&
        history.getUndoDescriptions().size() == last.historySteps &&
        history.getUndoDescription() == (scaleTarget ? p40716_application::transaction::pasteTuneScale
                                                     : p40716_application::transaction::pasteTuneOct);
    // Joining folds the buffer into the last undo step; otherwise a new step is stored. For
    // example, a wheel step on entry 3 at 1000 ms leaves 10 steps. Another step on entry 3 at 1600
    // ms, with nothing to redo, 10 steps and the paste on top, is joined, and so is one at 2400
    // ms, because each step moves the window on.
    if (scaleTarget)
        join ? p40716_application::joinTuneScaleEdit(targetIndex)
             : p40716_application::storeTuneScaleEdit(targetIndex);
    else
        join ? p40716_application::joinTuneOctEdit(targetIndex)
             : p40716_application::storeTuneOctEdit(targetIndex);
    // A step that does not come from a cent box clears the record, so the next cent box step
    // starts a new undo step. The count is taken after storing, to match the history at the next
    // call.
    lastCentBoxStep = centBoxEntry == noCentBox ? CentBoxStep()
                                                : CentBoxStep{scaleTarget, targetIndex, centBoxEntry, now,
                                                              history.getUndoDescriptions().size()};
}

void EditedTuning::keepLibraryRecord()
{
    // Only the target's record is copied; the other kept record keeps whatever it held.
    if (state().isScaleTarget())
        keptScale.assign(library().scale(state().scaleIndex()));
    else
        keptOctave.assign(library().octave(state().octaveIndex()));
}

void EditedTuning::restoreLibraryRecord()
{
    if (state().isScaleTarget())
        library().scale(state().scaleIndex()).assign(keptScale);
    else
        library().octave(state().octaveIndex()).assign(keptOctave);
}

void EditedTuning::putBackKeptRecord()
{
    // A click without a move changed nothing; nothing is sent to the device again.
    const bool unchanged = state().isScaleTarget()
                               ? library().scale(state().scaleIndex()).hasSameNotes(keptScale) &&
                                     scaleModel().hasSameNotes(keptScale)
                               : library().octave(state().octaveIndex()).hasSameNotes(keptOctave) &&
                                     octaveModel().hasSameNotes(keptOctave);
    // The library and the edit buffer must both match the kept notes; if either differs, the kept
    // record is restored.
    if (unchanged)
        return;
    restoreLibraryRecord();
    // select reloads the model from the restored library record, so the edit buffer matches it
    // too.
    select();
}
} // namespace p40716_ui
