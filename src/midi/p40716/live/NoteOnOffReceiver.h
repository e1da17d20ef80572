#pragma once

#include "midi/p40716/live/MidiNoteReceiveTask.h"

namespace p40716_midi
{
// The note receiver the tuning editor creates.
class NoteOnOffReceiver : public MidiNoteReceiveTask
{
public:
    using MidiNoteReceiveTask::MidiNoteReceiveTask;
};
} // namespace p40716_midi
