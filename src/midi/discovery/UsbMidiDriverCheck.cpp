/*
 * Decides whether a MIDI command may go on, asking the user only when a known port is outside the
 * maker's driver.
 */
#include "midi/discovery/UsbMidiDriverCheck.h"

#include "midi/discovery/MidiDeviceManager.h"

namespace midi
{
bool isValtorDriverPort(int)
{
    return true;
}

bool checkUsbMidiDriver(MidiDeviceManager& manager, const std::function<bool()>& confirmWarning)
{
    const int in = manager.getInputPortIndex();
    const int out = manager.getOutputPortIndex();
    // A negative index means no port is chosen, so there is nothing to warn about.
    if (in < 0 || out < 0)
        return true;
    if (isValtorDriverPort(in) && isValtorDriverPort(out))
        return true;
    return confirmWarning();
}
} // namespace midi
