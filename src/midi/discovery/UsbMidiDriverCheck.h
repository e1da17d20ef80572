#pragma once

#include <functional>

namespace midi
{
class MidiDeviceManager;

// Platform hook: whether the maker's USB-MIDI driver serves the port at this index. Constant
// true where the system's own class driver serves the device (macOS, Linux).
bool isValtorDriverPort(int portIndex);

// Made before every MIDI command: true when the command may go on. When the chosen ports are
// known and not served by the maker's driver, the user is warned (title key
// "MidiCommunicationErrorValtorUsbMidiDriverTitle", text key
// "MidiCommunicationErrorValtorUsbMidiDriver") through confirmWarning, and the command goes
// on only when it returns true.
bool checkUsbMidiDriver(MidiDeviceManager& manager, const std::function<bool()>& confirmWarning);
} // namespace midi
