/*
 * Names each settings key as a string constant, so every reader and writer of a setting uses the
 * same spelling for it. The store matches keys without regard to letter case, so two constants
 * differing only in case would name one setting. These names also become the element names in the
 * settings file, so renaming one makes a saved value under the old name unreachable and brings
 * back its default.
 */
#pragma once

// The keys of the settings file; each is also the name of its element.
namespace p40716_preferences::keys
{
// Flags are stored as "1" or "0" and read back as true when the value starts with 1, t or y, in
// either case.
inline constexpr const char* midiPortAutoScan = "MidiPortAutoScan";
inline constexpr const char* autoReceive = "AutoReceive";
inline constexpr const char* warnBeforeWriting = "WarnBeforeWriting";
inline constexpr const char* backupBeforeWriting = "BackupBeforeWriting";
inline constexpr const char* verifyAfterWriting = "VerifyAfterWriting";
// How often a step of an exchange that got no answer, or a broken one, goes again (0 to 5).
inline constexpr const char* retries = "Retries";
// Port names are stored as plain text; their registered default is the empty string.
inline constexpr const char* midiInPort = "MidiInPort";
inline constexpr const char* midiOutPort = "MidiOutPort";
inline constexpr const char* lastSavedFolder = "LastSavedFolder";
inline constexpr const char* showPresetWindow = "ShowPresetWindow";
inline constexpr const char* programListHeight = "ProgramListHeight";
// Window sizes and positions have no registered default, so their keys are absent until a value is
// first set, and readers get their fallback until then.
inline constexpr const char* mainWindowWidth = "MainWindowWidth";
inline constexpr const char* mainWindowHeight = "MainWindowHeight";
inline constexpr const char* mainWindowPositionX = "MainWindowPositionX";
inline constexpr const char* mainWindowPositionY = "MainWindowPositionY";
inline constexpr const char* presetWindowWidth = "PresetWindowWidth";
inline constexpr const char* presetWindowHeight = "PresetWindowHeight";
inline constexpr const char* presetWindowPositionX = "PresetWindowPositionX";
inline constexpr const char* presetWindowPositionY = "PresetWindowPositionY";
inline constexpr const char* collectionWindowWidth = "CollectionWindowWidth";
inline constexpr const char* collectionWindowHeight = "CollectionWindowHeight";
inline constexpr const char* collectionWindowPositionX = "CollectionWindowPositionX";
inline constexpr const char* collectionWindowPositionY = "CollectionWindowPositionY";
inline constexpr const char* collectionLastSearch = "CollectionLastSearch";
inline constexpr const char* collectionColumns = "CollectionColumns";
} // namespace p40716_preferences::keys
