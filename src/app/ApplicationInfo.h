#pragma once

namespace application
{
// The product's fixed identity, shared by the application, the settings location and the tools.
inline constexpr const char* applicationName = "quarvel Sound Librarian";
inline constexpr const char* applicationVersion = "1.0.1.3";
inline constexpr const char* settingsFolderName = "VALTOR quarvel Sound Librarian";
} // namespace application
