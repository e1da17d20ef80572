#include "ui/p40716/StartupFonts.h"

#include "ui/FontFamilies.h"
#include "ui/FrameworkFontScan.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace p40716_ui
{
namespace
{
// The family behind the platform's standard user-interface font.
juce::String systemFontFamily()
{
    const juce::Font systemFont(10.0f);
    if (auto typeface = systemFont.getTypefacePtr())
        return typeface->getName();
    return systemFont.getTypefaceName();
}
} // namespace

void limitFontScan(p40716_application::UiLanguage language, const juce::File& cacheFolder)
{
    // The default family is the framework's own sans-serif one, or for Japanese one that covers
    // it; the other named fonts take the family drawn for "Arial" or the default one.
    ui::frameworkfontscan::limitToFamilies(ui::fontfamilies::arialCandidates(),
                                           language == p40716_application::UiLanguage::japanese, cacheFolder);
}

void chooseDefaultFont(p40716_application::CurrentLanguageModel& language, ui::FontLibrary& fonts)
{
    // Enumerating the installed families is slow, and only Japanese needs it.
    const bool japanese = language.getLanguage() == p40716_application::UiLanguage::japanese;
    const auto installed = japanese ? juce::Font::findAllTypefaceNames() : juce::StringArray();
    const auto platformFamilies = japanese ? ui::fontfamilies::japanese(installed) : juce::StringArray();
    const auto family = language.chooseDefaultFontName(systemFontFamily(), installed, platformFamilies);

    fonts.addFont("DefaultFont", juce::Font(family, 13.0f, juce::Font::plain));
    fonts.addFont("DefaultBoldFont", juce::Font(family, 13.0f, juce::Font::bold));
    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypefaceName(family);
}

void registerNamedFonts(p40716_application::UiLanguage language, ui::FontLibrary& fonts)
{
    const juce::String frameworkDefault = juce::Font::getDefaultSansSerifFontName();
    // Lists, headers and tabs can show Japanese (localized column and parameter names, preset
    // names): with Japanese every font takes the default family, which was chosen to cover it.
    const bool japanese = language == p40716_application::UiLanguage::japanese;
    const juce::String arial = japanese ? frameworkDefault : ui::fontfamilies::arial();
    const juce::String& popupMenu = arial;

    const struct
    {
        const char* name;
        const juce::String& family;
        float height;
    } namedFonts[] = {
        {"ProgramListNumber", arial, 13.0f},
        {"ProgramListName", arial, 13.0f},
        {"ProgramListVoiceMode", arial, 13.0f},
        {"ProgramListSliderAssign", arial, 13.0f},
        {"ProgramListVco1Wave", arial, 13.0f},
        {"ProgramListVco2Wave", arial, 13.0f},
        {"ProgramListScaleSet", arial, 13.0f},
        {"ProgramListCategory", arial, 13.0f},
        {"PresetListItemPresetData", arial, 13.0f},
        {"PresetListItemProgram", arial, 13.0f},
        {"MidiCommunicationDialogStatus", frameworkDefault, 14.0f},
        {"MidiCommunicationDialogDetail", frameworkDefault, 12.5f},
        {"HeaderModeButton", arial, 11.0f},
        {"HeaderProgDisplay", arial, 18.0f},
        {"TuningDisplayNumber", arial, 13.0f},
        {"UserScaleButton", arial, 11.0f},
        {"TabBarButton", arial, 11.0f},
        {"TuningSliderCent", arial, 13.0f},
        {"TuningSliderNote", arial, 13.0f},
        {"PopupMenuxLookAndFeel", popupMenu, 16.0f},
    };

    for (const auto& font : namedFonts)
        fonts.addFont(font.name, juce::Font(font.family, font.height, juce::Font::plain));
}
} // namespace p40716_ui
