#pragma once

#include "app/p40716/text/CurrentLanguageModel.h"

namespace p40716_application
{
// Translates the framework's own standard texts (the text editor's menu, the buttons of its
// message boxes) for Japanese. For English nothing is installed.
void installFrameworkTranslations(UiLanguage language);
} // namespace p40716_application
