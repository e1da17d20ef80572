/*
 * Carries note-on and note-off messages from the MIDI thread to the message thread.
 * midiMessageReceived only pushes an encoded event into the shared ring and triggers an async
 * update. handleAsyncUpdate then drains the ring, sets the held notes and pitch classes, and
 * notifies the listeners once per event.
 */
#include "midi/p40716/live/MidiNoteReceiveTask.h"

#include "midi/live/SharedNoteState.h"

namespace p40716_midi
{
using midi::SharedNoteState;

bool MidiNoteReceiveTask::DisplayScope::changesPitchClass(int note) const
{
    // With shownOctave 3 the base is 36, so while a scale is edited only notes 36 to 47 change a
    // pitch class.
    const int base = 12 * shownOctave;
    return !editingScale || (note >= base && note <= base + 11);
}

MidiNoteReceiveTask::MidiNoteReceiveTask(CVTRMidi& portLayer) : midi(portLayer)
{
    SharedNoteState::get().resetRing();
    midi.addListener(this);
}

MidiNoteReceiveTask::~MidiNoteReceiveTask()
{
    midi.removeListener(this);
    cancelPendingUpdate();
}

void MidiNoteReceiveTask::midiMessageReceived(CVTRMidi&, const CVTRMidiMessage& message)
{
    const int type = message.getStatus() & 0xF0;
    const auto note = static_cast<juce::uint16>(message.getData1() & 0x7F);
    // A note-on with velocity 0 counts as a note-off, as MIDI allows; any other message returns
    // without triggering an update.
    if (type == 0x90 && message.getData2() > 0)
        SharedNoteState::get().pushEvent(static_cast<juce::uint16>(SharedNoteState::noteOn + note));
    else if (type == 0x90 || type == 0x80)
        SharedNoteState::get().pushEvent(static_cast<juce::uint16>(SharedNoteState::noteOff + note));
    else
        return;
    triggerAsyncUpdate();
}

void MidiNoteReceiveTask::handleAsyncUpdate()
{
    auto& state = SharedNoteState::get();
    juce::uint16 event = 0;
    while (state.popEvent(event))
    {
        const int note = event & 0x7F;
        const bool on = (event & 0xF000) == SharedNoteState::noteOn;
        if (displayScope.changesPitchClass(note))
            state.heldPitchClasses[static_cast<size_t>(note % 12)] = on;
        state.heldNotes[static_cast<size_t>(note)] = on;
        forEachListener([note](NoteStateListener& listener) { listener.noteStateChanged(note); });
    }
}
} // namespace p40716_midi
