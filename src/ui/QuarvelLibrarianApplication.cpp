#include "ui/QuarvelLibrarianApplication.h"

#include "app/ApplicationInfo.h"
#include "app/ApplicationUndoManager.h"
#include "app/DataChangeBroadcaster.h"
#include "app/DataEditStatus.h"
#include "app/FileDiscardChecker.h"
#include "app/LastSavedFileStatus.h"
#include "app/instance/InstanceHandover.h"
#include "app/instance/SessionHandover.h"
#include "app/p40716/CurrentProgramData.h"
#include "app/p40716/DeviceLiveTransmission.h"
#include "app/p40716/collection/CollectionFeed.h"
#include "app/p40716/command/CommandInteraction.h"
#include "app/p40716/file/FileAccessProcessor.h"
#include "app/p40716/preferences/PreferenceDefaults.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "app/p40716/report/ExchangeStatus.h"
#include "app/p40716/startup/CommandLinePaths.h"
#include "app/p40716/startup/CommandLineProcessor.h"
#include "app/p40716/startup/DebugModeModel.h"
#include "app/p40716/startup/MidiPortPreferences.h"
#include "app/p40716/startup/VirtualDeviceMidiService.h"
#include "app/p40716/text/CurrentLanguageModel.h"
#include "app/p40716/text/FrameworkTranslations.h"
#include "app/preferences/PreferencesDataChangeBroadcaster.h"
#include "app/text/CVTRResource.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/ModalDialogState.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "collection/p40716/SoundCollection.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "data/p40716/DataCenter.h"
#include "file/p40716/PresetFileManager.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/engine/TextLookup.h"
#include "midi/p40716/SysExFormat.h"
#include "midi/p40716/process/MidiCommunicationManager.h"
#include "ui/FontLibrary.h"
#include "ui/FrameworkFontScan.h"
#include "ui/QueuedWindowEvents.h"
#include "ui/command/ApplicationMenuManager.h"
#include "ui/command/DialogCommandInteraction.h"
#include "ui/command/MenuWindowCommands.h"
#include "ui/communication/CommunicationDialogRunner.h"
#include "ui/file/DiscardQuestion.h"
#include "ui/file/FileDropProcessor.h"
#include "ui/file/NativeFileDialogs.h"
#include "ui/p40716/PreferencesDataUpdater.h"
#include "ui/p40716/StartupFonts.h"
#include "ui/p40716/collection/CollectionWindow.h"
#include "ui/p40716/mainwindow/MainComponent.h"
#include "ui/p40716/mainwindow/MainWindowCommands.h"
#include "ui/p40716/mainwindow/MainWindowManager.h"
#include "ui/p40716/preset/PresetWindowCommands.h"
#include "ui/startup/CommandLineFileActions.h"
#include "ui/startup/WindowStartupActions.h"

namespace
{
MainAppWindow* mainWindow()
{
    return p40716_ui::MainWindowManager::getInstance()->getMainWindow();
}

// The Preferences command, as the menu item gives it.
void invokePreferences()
{
    p40716_menu::ApplicationMenuManager::getInstance()->getCommandManager().invokeDirectly(
        p40716_menu::CommandId::optionPreferences, true);
}
} // namespace

quarvelLibrarianApplication::quarvelLibrarianApplication()
    : virtualDevice(
          p40716_application::VirtualDeviceMidiService::chooseForArguments(getCommandLineParameterArray()))
{
}

quarvelLibrarianApplication::~quarvelLibrarianApplication() = default;

const juce::String quarvelLibrarianApplication::getApplicationName()
{
    return application::applicationName;
}

const juce::String quarvelLibrarianApplication::getApplicationVersion()
{
    return application::applicationVersion;
}

bool quarvelLibrarianApplication::moreThanOneInstanceAllowed()
{
    // One instance runs, but the program finds the running one itself
    // (handOverToRunningInstance): the framework would turn a second start away before that,
    // or hand its command line over with relative paths.
    return true;
}

bool quarvelLibrarianApplication::handOverToRunningInstance(const juce::String& commandLine)
{
    if (!application::InstanceHandover::isAvailable())
    {
        sessionHandover = std::make_unique<application::SessionHandover>(getApplicationName());
        if (sessionHandover->startListening([this](const juce::String& line)
                                            { anotherInstanceStarted(line); }))
            return false;
        sessionHandover->handOver(commandLine);
        return true;
    }

    handover = std::make_unique<application::InstanceHandover>(
        p40716_preferences::PreferencesData::getDefaultFolder());
    if (handover->tryHandOver(commandLine))
        return true;

    const auto listening =
        handover->startListening([this](const juce::String& line) { anotherInstanceStarted(line); });
    // Another instance came up meanwhile: it gets the command line instead.
    return listening == application::InstanceHandover::ListenResult::anotherInstanceRunning &&
           handover->tryHandOver(commandLine);
}

void quarvelLibrarianApplication::initialise(const juce::String& startCommandLine)
{
    // Relative paths mean this process's working folder, not that of the instance they may
    // be handed to.
    const auto commandLine =
        p40716_application::withAbsolutePaths(startCommandLine, juce::File::getCurrentWorkingDirectory());
    if (handOverToRunningInstance(commandLine))
    {
        handover.reset();
        sessionHandover.reset();
        quit();
        return;
    }

    // The default font is set on the default look, so it is installed first.
    juce::LookAndFeel::setDefaultLookAndFeel(&lookAndFeel.get());
    auto& language = *p40716_application::CurrentLanguageModel::getInstance();
    auto& fonts = *ui::FontLibrary::getInstance();
    JUCE_AUTORELEASEPOOL
    {
        language.detectLanguage();
        p40716_ui::limitFontScan(language.getLanguage(),
                                 ui::frameworkfontscan::userCacheFolder().getChildFile(getApplicationName()));
        CVTRResource::selectLanguage(language.getLanguageCode());
        p40716_ui::chooseDefaultFont(language, fonts);
    }

    auto& preferences = *p40716_preferences::PreferencesData::getInstance();
    p40716_preferences::registerDefaults(preferences);

    createSingletons();
    installUserInterfaceSeams();

    auto& deviceManager = *midi::MidiDeviceManager::getInstance();
    deviceManager.setFamilyCode(p40716_midi::sysex::kFamilyCode);
    p40716_ui::registerNamedFonts(language.getLanguage(), fonts);

    p40716_preferences::applyMidiPortPreferences(preferences, deviceManager);
    p40716_preferences::PreferencesDataUpdater(preferences, fonts,
                                               *application::PreferencesDataChangeBroadcaster::getInstance())
        .applyListFonts();

    p40716_application::installFrameworkTranslations(language.getLanguage());

    application::ApplicationUndoManager::getInstance();
    p40716_data::DataCenter::getInstance()->library().initializeAll();

    p40716_ui::MainWindowManager::getInstance()->showMainWindow();
    ui::startDeliveringQueuedWindowEvents();
    if (auto* content = dynamic_cast<MainComponent*>(mainWindow()->getContentComponent()))
        content->setDroppedFileOpener(std::make_unique<p40716_application::FileDropProcessor>());

    startCollectionFeed(preferences.getPreferencesFolder());

    // The presets are installed and read while the window already shows: nothing in it shows
    // them, and they are in place before the command line can import one and before the start
    // step can show the preset window. They come before the ports: in automatic mode opening
    // them starts the device search, which the start step below must find still running.
    installAndLoadPresets(preferences.getPreferencesFolder());

    // Opens the ports, or starts the device search in automatic mode.
    deviceManager.openPorts();

    processCommandLine(commandLine);
    startupProcess.start();
}

namespace
{
constexpr int collectionStartDelayMs = 5000;
}

void quarvelLibrarianApplication::installAndLoadPresets(const juce::File& preferencesFolder)
{
    p40716_file::PresetFileManager presetFiles(
        preferencesFolder.getChildFile(p40716_file::PresetFileManager::folderName));
    if (presetFiles.getNumPresetFiles() == 0)
        presetFiles.installFactoryPresets();

    // A preset file that cannot be read is not reported at start.
    p40716_application::FileAccessProcessor().loadPresetLibraries();
    // The factory and user presets are sounds of the collection too (unchanged files are passed
    // over without reading), added once start-up is over so that it never waits for the store.
    juce::Timer::callAfterDelay(collectionStartDelayMs,
                                [folder = presetFiles.getPresetFolder()]
                                {
                                    if (auto* feed = p40716_application::CollectionFeed::installed())
                                        feed->addFiles({folder});
                                });
}

void quarvelLibrarianApplication::startCollectionFeed(const juce::File& preferencesFolder)
{
    if (preferencesFolder == juce::File())
        return;
    collectionFeed = std::make_unique<p40716_application::CollectionFeed>(
        preferencesFolder.getChildFile(p40716_collection::SoundCollection::fileName),
        [](const juce::String& problem)
        {
            juce::MessageManager::callAsync(
                [problem] { p40716_application::ExchangeStatus::getInstance()->set(problem, true); });
        });
    p40716_application::CollectionFeed::install(collectionFeed.get());
}

void quarvelLibrarianApplication::createSingletons()
{
    CVTRResource::getInstance();
    midi::installTextLookup(&localizedText);
    midi::MidiDeviceManager::getInstance();
    auto& preferences = *p40716_preferences::PreferencesData::getInstance();
    application::PreferencesDataChangeBroadcaster::getInstance();
    p40716_data::DataCenter::getInstance();
    p40716_application::DebugModeModel::getInstance()->readMarkerFiles(preferences.getPreferencesFolder());
    ui::SelectedProgramStatus::getInstance();
    p40716_data::CurrentProgramData::getInstance();
    ui::ModalDialogState::getInstance();
    p40716_menu::ApplicationMenuManager::getInstance();
    data::DataChangeBroadcaster::getInstance();
    data::PresetDataChangeBroadcaster::getInstance();
    application::DataEditStatus::getInstance();
    application::LastSavedFileStatus::getInstance();
}

void quarvelLibrarianApplication::installUserInterfaceSeams()
{
    commandInteraction = std::make_unique<p40716_menu::DialogCommandInteraction>();
    p40716_menu::CommandInteraction::install(commandInteraction.get());
    windowCommands = std::make_unique<p40716_menu::MenuWindowCommands>();
    p40716_ui::MainWindowCommands::install(windowCommands.get());
    fileDialogs = std::make_unique<p40716_application::NativeFileDialogs>();
    p40716_application::FileDialogInteraction::install(fileDialogs.get());
    discardQuestion = std::make_unique<p40716_application::DiscardQuestion>();
    application::FileDiscardInteraction::install(discardQuestion.get());
    startupActions = std::make_unique<p40716_application::WindowStartupActions>();
    startupProcess.setActions(startupActions.get());

    // When the ports cannot be opened the windows take their stored placement again.
    communicationRunner = std::make_unique<midi::CommunicationDialogRunner>(
        *midi::MidiDeviceManager::getInstance(),
        []
        {
            if (auto* window = mainWindow())
                window->restorePlacement();
            p40716_ui::restorePresetWindowPlacement();
        },
        [] { invokePreferences(); });
    p40716_midi::MidiCommunicationManager::getInstance()->setRunner(communicationRunner.get());

    // Edits of the current program and of the tuning being edited reach the device at once.
    liveTransmission = std::make_unique<p40716_application::DeviceLiveTransmission>(
        *p40716_midi::MidiCommunicationManager::getInstance());
    p40716_application::LiveTransmission::install(liveTransmission.get());
}

void quarvelLibrarianApplication::processCommandLine(const juce::String& commandLine)
{
    p40716_application::CommandLineFileActions actions(startupProcess);
    p40716_application::CommandLineProcessor(actions).process(commandLine);
}

void quarvelLibrarianApplication::anotherInstanceStarted(const juce::String& commandLine)
{
    processCommandLine(commandLine);
}

void quarvelLibrarianApplication::systemRequestedQuit()
{
    if (auto* window = mainWindow())
        window->toFront(true);
    if (application::FileDiscardChecker().check() == application::FileDiscardChecker::goOn)
        quit();
}

void quarvelLibrarianApplication::shutdown()
{
    handover.reset();
    sessionHandover.reset();
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    if (commandInteraction == nullptr)
        return; // handed over: nothing was set up

    ui::stopDeliveringQueuedWindowEvents();
    p40716_ui::MainWindowManager::getInstance()->deleteMainWindow();
    // The framework deletes this object before the singletons: nothing may keep using the
    // seams it owns.
    p40716_midi::MidiCommunicationManager::getInstance()->setRunner(nullptr);
    p40716_application::LiveTransmission::install(nullptr);
    // What was handed to the sound collection is added before the program ends; the window
    // that asks it goes first.
    p40716_ui::CollectionWindowManager::getInstance().deleteWindow();
    p40716_application::CollectionFeed::install(nullptr);
    collectionFeed.reset();
    p40716_ui::MainWindowCommands::install(nullptr);
    p40716_application::FileDialogInteraction::install(nullptr);
    application::FileDiscardInteraction::install(nullptr);
    p40716_menu::CommandInteraction::install(nullptr);
}
