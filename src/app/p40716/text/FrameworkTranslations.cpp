/*
 * Installs a Japanese translation table for the framework's own standard texts when the interface
 * language is Japanese; for English nothing is installed and those texts stay as they are.
 */
#include "app/p40716/text/FrameworkTranslations.h"

namespace p40716_application
{
namespace
{
// The framework's plain-text translation format.
const char* const japaneseMappings = "language: Japanese\n"
                                     "countries: ja\n"
                                     "\"Cut\" = \"カット\"\n"
                                     "\"Copy\" = \"コピー\"\n"
                                     "\"Paste\" = \"ペースト\"\n"
                                     "\"Delete\" = \"クリア\"\n"
                                     "\"Select All\" = \"すべてを選択\"\n"
                                     "\"Undo\" = \"元に戻す\"\n"
                                     "\"Redo\" = \"やり直す\"\n"
                                     "\"OK\" = \"OK\"\n"
                                     "\"Cancel\" = \"キャンセル\"\n"
                                     "\"Yes\" = \"はい\"\n"
                                     "\"No\" = \"いいえ\"\n";
} // namespace

void installFrameworkTranslations(UiLanguage language)
{
    if (language != UiLanguage::japanese)
        return;
    // The text is decoded from UTF-8 because the framework's strings take 8-bit text as ASCII
    // only. The framework takes ownership of the new table. The false argument makes key lookups
    // case-sensitive.
    juce::LocalisedStrings::setCurrentMappings(
        new juce::LocalisedStrings(juce::String::fromUTF8(japaneseMappings), false));
}
} // namespace p40716_application
