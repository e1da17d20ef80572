/*
 * Keeps the tuning editor's buffer for one user octave in step with the library, the undo history,
 * the device and the observers. selectForEditing loads a library octave into it; applyTemplate and
 * resetEditBuffer change it and record it as one undoable edit; commitToLibrary writes it back.
 * Every change, and each change message from the undo manager, ends in triggerAsyncUpdate, so
 * observers hear later on the message thread, once for a burst of changes.
 */
#include "app/p40716/CurrentTuneOctData.h"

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
bool isUserOctaveIndex(int index)
{
    // Only the library's user octaves pass; -1 or numOctaves itself is rejected.
    return index >= 0 && index < LibraryData::numOctaves;
}

void printInvalidOctave(const char* format, int index)
{
    std::printf(format, index);
    // Flushed so the line shows at once even when stdout is buffered.
    std::fflush(stdout);
}

TuneOctData& libraryOctave(int index)
{
    return DataCenter::getInstance()->library().octave(index);
}
} // namespace

CurrentTuneOctData::CurrentTuneOctData()
{
    application::ApplicationUndoManager::getInstance()->addChangeListener(this);
}

CurrentTuneOctData::~CurrentTuneOctData()
{
    application::ApplicationUndoManager::removeListenerIfAlive(this);
}

void CurrentTuneOctData::selectForEditing(int octaveIndex)
{
    if (!isUserOctaveIndex(octaveIndex))
    {
        printInvalidOctave("TuneOct Change invalid:%03d\n", octaveIndex);
        return;
    }
    // Set before tuningChanged, which sends the library octave at editedIndex. Loading records no
    // edit, so there is nothing to undo.
    editedIndex = octaveIndex;
    setNotes(libraryOctave(octaveIndex).getNotes());
    tuningChanged();
}

void CurrentTuneOctData::commitToLibrary(int octaveIndex)
{
    if (!isUserOctaveIndex(octaveIndex))
    {
        printInvalidOctave("setTuneOctToTuningList:%03d\n", octaveIndex);
        return;
    }
    auto& octave = libraryOctave(octaveIndex);
    octave.assign(*this);
    if (!ui::programListPageShown)
        p40716_application::LiveTransmission::installed().transmitTuneOct(octave);
}

void CurrentTuneOctData::applyTemplate(int templateIndex)
{
    if (!TuningTemplates::applyToOctave(templateIndex, *this))
    {
        printInvalidOctave("Preset Numbre is invalid:%03d\n", templateIndex);
        return;
    }
    // Recorded before tuningChanged: the stored edit reaches the library through commitToLibrary,
    // and tuningChanged sends the library copy, not the buffer.
    recordEdit();
    tuningChanged();
}

void CurrentTuneOctData::resetEditBuffer()
{
    initialize();
    recordEdit();
    tuningChanged();
}

int CurrentTuneOctData::getDisplayedNote(int key) const
{
    return getDisplayedPitch(key).note;
}

int CurrentTuneOctData::getDisplayedCents(int key) const
{
    return getDisplayedPitch(key).cents;
}

void CurrentTuneOctData::setDisplayedNote(int key, int note)
{
    // The key's current upward shift is passed so the new note is stored against the way the key
    // is shown now.
    TuneNotes::setDisplayedNote(key, note, getDisplayedPitch(key).shiftedUp);
}

void CurrentTuneOctData::setDisplayedCents(int key, int cents)
{
    TuneNotes::setDisplayedCents(key, cents);
}

void CurrentTuneOctData::tuningChanged()
{
    if (!ui::programListPageShown)
        p40716_application::LiveTransmission::installed().transmitTuneOct(libraryOctave(editedIndex));
    triggerAsyncUpdate();
}

void CurrentTuneOctData::recordEdit()
{
    p40716_application::storeTuneOctEdit(editedIndex);
}

void CurrentTuneOctData::handleAsyncUpdate()
{
    forEachListener([](CurrentTuneOctDataObserver& o) { o.tuningChanged(); });
}

void CurrentTuneOctData::changeListenerCallback(juce::ChangeBroadcaster*)
{
    triggerAsyncUpdate();
}
} // namespace p40716_data
