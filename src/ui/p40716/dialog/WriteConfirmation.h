#pragma once

#include "app/p40716/preferences/PreferencesData.h"

namespace p40716_ui
{
// Asked by every command that writes to the device. True without asking when the user turned
// the warning off; false, showing nothing, while another dialog is showing; otherwise true
// exactly when the write warning ended with OK.
bool confirmWrite(
    p40716_preferences::PreferencesData& preferences = *p40716_preferences::PreferencesData::getInstance());
} // namespace p40716_ui
