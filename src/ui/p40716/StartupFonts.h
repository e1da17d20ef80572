#pragma once

#include "app/p40716/text/CurrentLanguageModel.h"
#include "ui/FontLibrary.h"

namespace p40716_ui
{
// Chooses the default user-interface family for the language, registers it as "DefaultFont"
// and "DefaultBoldFont" and makes it the framework's default sans-serif typeface.
void chooseDefaultFont(p40716_application::CurrentLanguageModel& language, ui::FontLibrary& fonts);

// Registers the named fonts of the lists, dialogs and editors. Families that are not
// installed keep their names; the framework substitutes when drawing.
void registerNamedFonts(p40716_application::UiLanguage language, ui::FontLibrary& fonts);
} // namespace p40716_ui
