#include "ui/QuarvelLibrarianApplication.h"

#include "app/p40716/preferences/PreferenceDefaults.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "app/p40716/startup/DebugModeModel.h"
#include "app/p40716/text/CurrentLanguageModel.h"
#include "app/p40716/text/FrameworkTranslations.h"
#include "app/preferences/PreferencesDataChangeBroadcaster.h"
#include "app/text/CVTRResource.h"
#include "app/text/LocalizedText.h"
#include "ui/FontLibrary.h"
#include "ui/p40716/PreferencesDataUpdater.h"
#include "ui/p40716/StartupFonts.h"

namespace
{
class MainWindow : public juce::DocumentWindow
{
public:
    explicit MainWindow(const juce::String& title)
        : juce::DocumentWindow(title, juce::Colours::black, juce::DocumentWindow::allButtons)
    {
        setUsingNativeTitleBar(true);
        setResizable(false, false);
        centreWithSize(1000, 700);
        setVisible(true);
    }

    void closeButtonPressed() override { juce::JUCEApplication::getInstance()->systemRequestedQuit(); }
};
} // namespace

const juce::String quarvelLibrarianApplication::getApplicationName()
{
    return "quarvel Sound Librarian";
}

const juce::String quarvelLibrarianApplication::getApplicationVersion()
{
    return "1.0.1.3";
}

bool quarvelLibrarianApplication::moreThanOneInstanceAllowed()
{
    return false;
}

void quarvelLibrarianApplication::initialise(const juce::String&)
{
    auto& language = *p40716_application::CurrentLanguageModel::getInstance();
    auto& fonts = *ui::FontLibrary::getInstance();
    JUCE_AUTORELEASEPOOL
    {
        language.detectLanguage();
        CVTRResource::selectLanguage(language.getLanguageCode());
        p40716_ui::chooseDefaultFont(language, fonts);
    }

    // The store is saved again when the framework deletes it after shutdown.
    auto& preferences = *p40716_preferences::PreferencesData::getInstance();
    p40716_preferences::registerDefaults(preferences);

    CVTRResource::getInstance();
    auto& preferencesBroadcaster = *application::PreferencesDataChangeBroadcaster::getInstance();
    p40716_application::DebugModeModel::getInstance()->readMarkerFiles(preferences.getPreferencesFolder());

    p40716_ui::registerNamedFonts(language.getLanguage(), fonts);
    p40716_preferences::PreferencesDataUpdater(preferences, fonts, preferencesBroadcaster).applyListFonts();
    p40716_application::installFrameworkTranslations(language.getLanguage());

    mainWindow = std::make_unique<MainWindow>(localizedText("CommonApplicationName"));
}

void quarvelLibrarianApplication::shutdown()
{
    mainWindow.reset();
}

void quarvelLibrarianApplication::anotherInstanceStarted(const juce::String&) {}

void quarvelLibrarianApplication::systemRequestedQuit()
{
    quit();
}
