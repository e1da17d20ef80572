#pragma once

namespace p40716_preferences
{
class PreferencesData;

// The list row height in pixels until the user chooses another.
inline constexpr int defaultProgramListHeight = 25;

// Writes the registered defaults for the keys that are absent, in their fixed order, so a
// first start leaves a complete file.
void registerDefaults(PreferencesData& preferences);
} // namespace p40716_preferences
