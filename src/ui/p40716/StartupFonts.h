#pragma once

#include "app/p40716/text/CurrentLanguageModel.h"
#include "ui/FontLibrary.h"

namespace p40716_ui
{
// Lets the framework's font scan, which happens once at the first text, open only the files of
// the families chosen below for the language (ui::frameworkfontscan; Linux only). Called before
// anything draws or measures text; the links are kept in cacheFolder.
void limitFontScan(p40716_application::UiLanguage language, const juce::File& cacheFolder);

// Chooses the default user-interface family for the language (for Japanese the preferred
// families, then those the platform finds for Japanese), registers it as "DefaultFont" and
// "DefaultBoldFont" and makes it the default sans-serif typeface of the framework's default look.
void chooseDefaultFont(p40716_application::CurrentLanguageModel& language, ui::FontLibrary& fonts);

// Registers the named fonts of the lists, dialogs and editors. "Arial" is drawn in the family
// the platform has for it (ui::fontfamilies); with Japanese every named font takes the default
// family, so that Japanese text is drawn where the platform does not fall back by itself.
void registerNamedFonts(p40716_application::UiLanguage language, ui::FontLibrary& fonts);
} // namespace p40716_ui
