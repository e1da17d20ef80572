/*
 * Copies the MIDI settings to the device manager: the step retries always, then the auto-scan
 * flag, and the saved port names only in manual mode.
 */
#include "app/p40716/startup/MidiPortPreferences.h"

#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "midi/discovery/MidiDeviceManager.h"

namespace p40716_preferences
{
void applyMidiPortPreferences(const PreferencesData& preferences, midi::MidiDeviceManager& deviceManager)
{
    deviceManager.setStepRetries(
        preferences.getInt(keys::retries, midi::MidiDeviceManager::defaultStepRetries));
    const bool autoScan = preferences.getBool(keys::midiPortAutoScan, true);
    deviceManager.setAutoScan(autoScan);
    // In automatic mode the saved names are not applied, because the device search chooses the
    // ports.
    if (autoScan)
        return;
    deviceManager.setInputPortName(preferences.getString(keys::midiInPort, {}));
    deviceManager.setOutputPortName(preferences.getString(keys::midiOutPort, {}));
}
} // namespace p40716_preferences
