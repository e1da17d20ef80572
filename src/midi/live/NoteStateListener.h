#pragma once

// Told by the note monitor when a note played on the device changed the shared note state
// (the tuning editor repaints that key's lights).
class NoteStateListener
{
public:
    virtual ~NoteStateListener() = default;

    virtual void noteStateChanged(int note) = 0;
};
