#pragma once

namespace application
{
// The product's fixed identity, shared by the application, the settings location and the tools.
inline constexpr const char* applicationName = "quarvel Sound Librarian";
// From the file VERSION, through the build (JUCE_APPLICATION_VERSION_STRING).
inline constexpr const char* applicationVersion = JUCE_APPLICATION_VERSION_STRING;
inline constexpr const char* settingsFolderName = "VALTOR quarvel Sound Librarian";
} // namespace application
