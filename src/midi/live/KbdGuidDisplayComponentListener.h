#pragma once

// Told when a note played on the device changed the shared note state; the tuning editor's
// keyboard and octave guides repaint that key. Never deleted through this interface.
class KbdGuidDisplayComponentListener
{
public:
    virtual void noteStateChanged(int note) = 0;

protected:
    ~KbdGuidDisplayComponentListener() = default;
};
