#pragma once

// Told when a note played on the device changed the shared note state; the tuning editor's
// keyboard and octave guides repaint that key.
class KbdGuidDisplayComponentListener
{
public:
    virtual ~KbdGuidDisplayComponentListener() = default;

    virtual void noteStateChanged(int note) = 0;
};
