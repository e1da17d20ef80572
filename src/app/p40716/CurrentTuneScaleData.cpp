/*
 * Holds the tuning editor's buffer for one user scale and ties it to the library, the undo
 * history, the device and the observers. selectForEditing fills the buffer from the library;
 * applyTemplate and resetEditBuffer alter it and store it as one undoable edit; commitToLibrary
 * copies it into the library. Every change and every undo-manager change message ends in
 * triggerAsyncUpdate, so observers are told afterwards on the message thread, once for changes
 * that come together.
 */
#include "app/p40716/CurrentTuneScaleData.h"

#include "app/ApplicationUndoManager.h"
#include "app/p40716/EditTransactions.h"
#include "app/p40716/LiveTransmission.h"
#include "app/uistate/EditorPageState.h"
#include "data/p40716/DataCenter.h"
#include "data/p40716/TuningTemplates.h"

#include <cstdio>

namespace p40716_data
{
namespace
{
bool isUserScaleIndex(int index)
{
    // Accepts 0 up to numScales minus one; a negative index or numScales itself fails.
    return index >= 0 && index < LibraryData::numScales;
}

void printInvalidScale(const char* format, int index)
{
    std::printf(format, index);
    std::fflush(stdout);
}

TuneScaleData& libraryScale(int index)
{
    return DataCenter::getInstance()->library().scale(index);
}
} // namespace

CurrentTuneScaleData::CurrentTuneScaleData()
{
    application::ApplicationUndoManager::getInstance()->addChangeListener(this);
}

CurrentTuneScaleData::~CurrentTuneScaleData()
{
    application::ApplicationUndoManager::removeListenerIfAlive(this);
}

void CurrentTuneScaleData::selectForEditing(int scaleIndex)
{
    if (!isUserScaleIndex(scaleIndex))
    {
        printInvalidScale("TuneScale Change invalid:%03d\n", scaleIndex);
        return;
    }
    // editedIndex must change first, because tuningChanged sends the library scale at that index.
    // No edit is recorded for a load.
    editedIndex = scaleIndex;
    setNotes(libraryScale(scaleIndex).getNotes());
    tuningChanged();
}

void CurrentTuneScaleData::commitToLibrary(int scaleIndex)
{
    if (!isUserScaleIndex(scaleIndex))
    {
        printInvalidScale("setTuneScaleToTuningList:%03d\n", scaleIndex);
        return;
    }
    auto& scale = libraryScale(scaleIndex);
    scale.assign(*this);
    if (!ui::programListPageShown)
        p40716_application::LiveTransmission::installed().transmitTuneScale(scale);
}

void CurrentTuneScaleData::applyTemplate(int templateIndex)
{
    if (!TuningTemplates::applyToScale(templateIndex, *this))
    {
        printInvalidScale("Preset Numbre is invalid:%03d\n", templateIndex);
        return;
    }
    // recordEdit comes before tuningChanged because its action puts the buffer into the library
    // through commitToLibrary, and tuningChanged sends the library copy.
    recordEdit();
    tuningChanged();
}

void CurrentTuneScaleData::resetEditBuffer()
{
    initialize();
    recordEdit();
    tuningChanged();
}

int CurrentTuneScaleData::getDisplayedNote(int key) const
{
    return getDisplayedPitch(key).note;
}

int CurrentTuneScaleData::getDisplayedCents(int key) const
{
    return getDisplayedPitch(key).cents;
}

void CurrentTuneScaleData::setDisplayedNote(int key, int note)
{
    TuneNotes::setDisplayedNote(key, note, getDisplayedPitch(key).shiftedUp);
}

void CurrentTuneScaleData::setDisplayedCents(int key, int cents)
{
    TuneNotes::setDisplayedCents(key, cents);
}

void CurrentTuneScaleData::tuningChanged()
{
    if (!ui::programListPageShown)
        p40716_application::LiveTransmission::installed().transmitTuneScale(libraryScale(editedIndex));
    triggerAsyncUpdate();
}

void CurrentTuneScaleData::recordEdit()
{
    p40716_application::storeTuneScaleEdit(editedIndex);
}

void CurrentTuneScaleData::handleAsyncUpdate()
{
    forEachListener([](CurrentTuneScaleDataObserver& o) { o.tuningChanged(); });
}

void CurrentTuneScaleData::changeListenerCallback(juce::ChangeBroadcaster*)
{
    // An undo or redo may have rewritten the library, so observers reread it.
    triggerAsyncUpdate();
}
} // namespace p40716_data
