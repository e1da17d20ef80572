#pragma once

#include "app/p40716/text/CurrentLanguageModel.h"
#include "ui/FontLibrary.h"

namespace p40716_ui
{
// Chooses the default user-interface family for the language (for Japanese the preferred
// families, then those the platform finds for Japanese), registers it as "DefaultFont" and
// "DefaultBoldFont" and makes it the default sans-serif typeface of the framework's default look.
void chooseDefaultFont(p40716_application::CurrentLanguageModel& language, ui::FontLibrary& fonts);

// Registers the named fonts of the lists, dialogs and editors. "Arial" is drawn in the family
// the platform has for it (ui::fontfamilies); with Japanese every named font takes the default
// family, so that Japanese text is drawn where the platform does not fall back by itself.
void registerNamedFonts(p40716_application::UiLanguage language, ui::FontLibrary& fonts);
} // namespace p40716_ui
