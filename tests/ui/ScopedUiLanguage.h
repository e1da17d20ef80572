#pragma once

#include "app/p40716/text/CurrentLanguageModel.h"

namespace testsupport
{
// Switches the whole user interface to a language as start-up sets it: the language model, the
// text table, the default font and the named fonts, the framework's translations. English
// again when it ends.
class ScopedUiLanguage
{
public:
    explicit ScopedUiLanguage(p40716_application::UiLanguage language);
    ~ScopedUiLanguage();

    static void apply(p40716_application::UiLanguage language);
};

const char* nameOf(p40716_application::UiLanguage language);
} // namespace testsupport
