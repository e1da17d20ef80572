#include "ui/p40716/tuningeditor/EditedTuning.h"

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

void EditedTuning::storeUndoStep()
{
    if (state().isScaleTarget())
        p40716_application::storeTuneScaleEdit(state().scaleIndex());
    else
        p40716_application::storeTuneOctEdit(state().octaveIndex());
}

void EditedTuning::keepLibraryRecord()
{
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
    if (unchanged)
        return;
    restoreLibraryRecord();
    select();
}
} // namespace p40716_ui
