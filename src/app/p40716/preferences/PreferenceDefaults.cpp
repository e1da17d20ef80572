/*
 * Seeds the settings store with a starting value for each listed key, leaving any value already
 * read from the file untouched.
 */
#include "app/p40716/preferences/PreferenceDefaults.h"

#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "midi/discovery/MidiDeviceManager.h"

namespace p40716_preferences
{
void registerDefaults(PreferencesData& preferences)
{
    // Each call writes only when the key is absent, and a new key is appended as a new element, so
    // on a first start the file holds these keys in this order; the window and collection keys get
    // no default here and stay absent until first set.
    preferences.setDefaultBool(keys::midiPortAutoScan, true);
    preferences.setDefaultBool(keys::autoReceive, true);
    preferences.setDefaultBool(keys::warnBeforeWriting, true);
    preferences.setDefaultString(keys::midiInPort, {});
    preferences.setDefaultString(keys::midiOutPort, {});
    preferences.setDefaultString(keys::lastSavedFolder, {});
    preferences.setDefaultBool(keys::showPresetWindow, false);
    preferences.setDefaultInt(keys::programListHeight, defaultProgramListHeight);
    preferences.setDefaultBool(keys::backupBeforeWriting, true);
    preferences.setDefaultBool(keys::verifyAfterWriting, false);
    // Uses the device manager's constant instead of a number of its own, but only files that lack
    // the key get it; a stored count is kept.
    preferences.setDefaultInt(keys::retries, midi::MidiDeviceManager::defaultStepRetries);
}
} // namespace p40716_preferences
