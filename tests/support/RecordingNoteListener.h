#pragma once

#include "midi/live/NoteStateListener.h"

#include <vector>

namespace testsupport
{
// Keeps every note the note monitor reports as changed, in order.
struct RecordingNoteListener : NoteStateListener
{
    void noteStateChanged(int note) override { notes.push_back(note); }
    std::vector<int> notes;
};
} // namespace testsupport
