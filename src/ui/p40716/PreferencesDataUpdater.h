#pragma once

#include "app/p40716/preferences/PreferencesData.h"
#include "app/preferences/PreferencesDataChangeBroadcaster.h"
#include "ui/FontLibrary.h"

namespace p40716_preferences
{
// Applies the stored settings to the parts of the program that use them. Made on the stack
// for one call.
class PreferencesDataUpdater
{
public:
    PreferencesDataUpdater(PreferencesData& preferences, ui::FontLibrary& fonts,
                           application::PreferencesDataChangeBroadcaster& broadcaster);

    // Sizes the program and preset list fonts to 0.6 of the list row height, then tells the
    // observers.
    void applyListFonts();

private:
    PreferencesData& preferences;
    ui::FontLibrary& fonts;
    application::PreferencesDataChangeBroadcaster& broadcaster;
};
} // namespace p40716_preferences
