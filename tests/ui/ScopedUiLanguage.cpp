/*
 * Puts the whole user interface into one language and back to English when the scope ends, with
 * apply doing both. apply follows start-up's order: the language model picks its code,
 * CVTRResource loads that code, the font library is emptied and refilled with the default and
 * named fonts, and the framework's translations are reset and reinstalled.
 */
#include "ScopedUiLanguage.h"

#include "app/p40716/text/FrameworkTranslations.h"
#include "app/text/CVTRResource.h"
#include "ui/FontLibrary.h"
#include "ui/p40716/StartupFonts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace testsupport
{
using p40716_application::UiLanguage;

ScopedUiLanguage::ScopedUiLanguage(UiLanguage language)
{
    apply(language);
}

ScopedUiLanguage::~ScopedUiLanguage()
{
    apply(UiLanguage::english);
}

void ScopedUiLanguage::apply(UiLanguage language)
{
    auto& model = *p40716_application::CurrentLanguageModel::getInstance();
    // Only japanese maps to "ja"; every other language is detected as "en".
    model.detectLanguage(language == UiLanguage::japanese ? "ja" : "en");
    CVTRResource::getInstance()->loadLanguage(model.getLanguageCode());

    auto& fonts = *ui::FontLibrary::getInstance();
    // Emptied first because registerNamedFonts keeps names already registered, so fonts from the
    // previous language would otherwise stay.
    fonts.clear();
    p40716_ui::chooseDefaultFont(model, fonts);
    p40716_ui::registerNamedFonts(language, fonts);
    juce::LocalisedStrings::setCurrentMappings(nullptr);
    p40716_application::installFrameworkTranslations(language);
}

const char* nameOf(UiLanguage language)
{
    return language == UiLanguage::japanese ? "Japanese" : "English";
}
} // namespace testsupport
