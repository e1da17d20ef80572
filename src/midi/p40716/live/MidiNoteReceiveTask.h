#pragma once

#include "data/ListenerHolder.h"
#include "midi/CVTRMidi.h"
#include "midi/live/NoteStateListener.h"

#include <juce_events/juce_events.h>

namespace p40716_midi
{
// Shows notes played on the device: note-on and note-off messages of any channel are queued
// as events on the MIDI thread and applied to the shared note state on the message thread,
// where the listeners (the tuning editor's guides) hear of every changed note.
class MidiNoteReceiveTask : public juce::AsyncUpdater,
                            public CVTRMidiListener,
                            public ListenerHolder<NoteStateListener>
{
public:
    // Which notes change the held pitch classes: while a user scale is edited, only the 12
    // notes of the keyboard octave the tuning editor shows; while a user octave is edited,
    // every note.
    struct DisplayScope
    {
        bool editingScale = false;
        int shownOctave = 0;

        bool changesPitchClass(int note) const;
    };

    // Registers with the port layer and empties the shared event ring.
    explicit MidiNoteReceiveTask(CVTRMidi& midi);
    ~MidiNoteReceiveTask() override;

    // Message thread.
    void setDisplayScope(const DisplayScope& scope) { displayScope = scope; }

    void midiMessageReceived(CVTRMidi&, const CVTRMidiMessage& message) override;
    void handleAsyncUpdate() override;

private:
    CVTRMidi& midi;
    DisplayScope displayScope;

    JUCE_DECLARE_NON_COPYABLE(MidiNoteReceiveTask)
};
} // namespace p40716_midi
