#pragma once

namespace midi
{
class MidiDeviceManager;
}

namespace p40716_preferences
{
class PreferencesData;

// Puts the device manager in automatic mode (ports found by the device search) or in manual
// mode with the port names of the settings, and gives it the settings' step retries.
void applyMidiPortPreferences(const PreferencesData& preferences, midi::MidiDeviceManager& deviceManager);
} // namespace p40716_preferences
