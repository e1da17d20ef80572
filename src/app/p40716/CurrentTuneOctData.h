#pragma once

#include "app/p40716/CurrentTuneOctDataObserver.h"
#include "data/ListenerHolder.h"
#include "data/Singleton.h"
#include "data/p40716/TuneOctData.h"

#include <juce_events/juce_events.h>

namespace p40716_data
{
// The tuning editor's model of the one user octave being edited. Its own notes are the edit
// buffer; they reach the library only through commitToLibrary, which the edit actions call.
// It lives in the application layer because it records undoable edits and follows the undo
// manager.
class CurrentTuneOctData : public Singleton<CurrentTuneOctData>,
                           public ListenerHolder<CurrentTuneOctDataObserver>,
                           public juce::AsyncUpdater,
                           public juce::DeletedAtShutdown,
                           public juce::ChangeListener,
                           public TuneOctData
{
public:
    ~CurrentTuneOctData() override;

    // Loads the library's user octave 0...5 into the edit buffer; any other index prints a line
    // and changes nothing.
    void selectForEditing(int octaveIndex);
    int getEditedIndex() const { return editedIndex; }

    // Writes the edit buffer into the library's user octave 0...5 and, while the microtuning
    // page is shown, sends it to the device.
    void commitToLibrary(int octaveIndex);

    // Template 0...19 or the initial octave into the edit buffer, as one undoable edit.
    void applyTemplate(int templateIndex);
    void resetEditBuffer();

    // A key is shown as a note plus cents from -50 to +49. Whether it is shown one note above
    // its stored semitone follows from its stored fraction, so the two can be read in any
    // order.
    int getDisplayedNote(int key) const;
    int getDisplayedCents(int key) const;
    void setDisplayedNote(int key, int note);
    void setDisplayedCents(int key, int cents);
    // A raw 14-bit fraction, as a Scala import computes it.
    void setFractionDirect(int key, int fraction) { setFraction(key, fraction); }

    void tuningChanged();

    void handleAsyncUpdate() override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

private:
    friend class Singleton<CurrentTuneOctData>;
    CurrentTuneOctData();

    void recordEdit();

    int editedIndex = 0;
};
} // namespace p40716_data
