/*
 * Builds the main window's content: a header on top, a tabbed area holding the PROGRAM LIST and
 * MICROTUNING pages, and an exchange status line at the bottom. The tab bar reports page changes
 * to the program list and the tuning editor. Command lookups that this component does not answer
 * go on to the installed commands. Files dropped on it are sorted by kind and handed to the
 * opener, if one has been set. The constructor fixes the starting size, which the main window also
 * uses as its smallest size.
 */
#include "ui/p40716/mainwindow/MainComponent.h"

#include "app/uistate/ModalDialogState.h"
#include "ui/p40716/mainwindow/LeftPaneComponent.h"
#include "ui/p40716/mainwindow/MainWindowCommands.h"
#include "ui/p40716/mainwindow/RightPaneComponent.h"
#include "ui/p40716/tuningeditor/TuningEditLayout.h"

namespace
{
const juce::Colour pageBackground(0xffd3d3d3);

// Drops are refused while a modal dialog is open, so a drop cannot start loading behind a pending
// dialog.
bool isDialogShowing()
{
    return ui::ModalDialogState::getInstance()->isShowing();
}
} // namespace

MainComponent::MainComponent(p40716_preferences::PreferencesData& preferences)
{
    addAndMakeVisible(header);
    tabs.setTabBarDepth(tabBarDepth);
    tabs.setOutline(pageOutline);
    addAndMakeVisible(tabs);
    addAndMakeVisible(statusLine);

    // Fixed captions: the device's own page names, never translated.
    auto* leftPane = new LeftPaneComponent(preferences);
    auto* rightPane = new RightPaneComponent();
    // The true flag gives the tabbed component ownership of each pane, so the raw pointers made
    // above are not deleted here.
    tabs.addTab("PROGRAM LIST", pageBackground, leftPane, true);
    tabs.addTab("MICROTUNING", pageBackground, rightPane, true);
    tabs.setCurrentTabIndex(0, true);
    for (int tab = 0; tab < tabs.getNumTabs(); ++tab)
        tabs.getTabbedButtonBar().getTabButton(tab)->setLookAndFeel(&tabButtonLookAndFeel);

    // Only the listener pointers are kept, so the destructor can unregister them from the tab bar;
    // the panes themselves are still owned by the tabs.
    programList = &leftPane->getProgramList();
    tabs.getTabbedButtonBar().addChangeListener(programList);
    tuningEditor = &rightPane->getTuningEditor();
    tabs.getTabbedButtonBar().addChangeListener(tuningEditor);

    // The first-start size, which is also the window's smallest: 790 wide and tall enough for
    // the MICROTUNING page to hold every part of the tuning editor down to its section labels
    // (at 500 pixels the page came out 6 pixels short and cut them), and the status line below.
    const int pageHeight = p40716_ui::TuningEditLayout::partsArea().getHeight();
    // Example: in a window of height H, resized() leaves the tabbed area H - 75 - statusHeight
    // tall. It can hold the whole parts area only if H includes the tab bar's 30 pixels and the
    // 1-pixel outline, which is why both are added here.
    setSize(firstStartWidth,
            headerHeight + tabBarDepth + pageHeight + pageOutline + p40716_ui::ExchangeStatusLine::height);
}

MainComponent::~MainComponent()
{
    tabs.getTabbedButtonBar().removeChangeListener(programList);
    tabs.getTabbedButtonBar().removeChangeListener(tuningEditor);
    // tabButtonLookAndFeel is declared after tabs, so it is destroyed first; the buttons must stop
    // pointing at it before that happens.
    for (int tab = 0; tab < tabs.getNumTabs(); ++tab)
        tabs.getTabbedButtonBar().getTabButton(tab)->setLookAndFeel(nullptr);
}

void MainComponent::setDroppedFileOpener(std::unique_ptr<p40716_ui::DroppedFileOpener> opener)
{
    droppedFileOpener = std::move(opener);
}

void MainComponent::paint(juce::Graphics& g)
{
    // Semi-transparent dark fill, seen only where no child component covers this one.
    g.fillAll(juce::Colour(0x80262626));
}

void MainComponent::resized()
{
    header.setBounds(0, 0, getWidth(), headerHeight);
    const int statusHeight = p40716_ui::ExchangeStatusLine::height;
    tabs.setBounds(0, headerHeight, getWidth(), getHeight() - headerHeight - statusHeight);
    statusLine.setBounds(0, getHeight() - statusHeight, getWidth(), statusHeight);
}

juce::ApplicationCommandTarget* MainComponent::getNextCommandTarget()
{
    // If no commands are installed, the chain of command targets ends here and no command is
    // handled.
    auto* commands = p40716_ui::MainWindowCommands::installed();
    return commands != nullptr ? &commands->getCommandTarget() : nullptr;
}

bool MainComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    // The check calls fromPaths, the same function filesDropped uses, so the drag cursor only
    // accepts files that a drop would actually open.
    return !isDialogShowing() &&
           p40716_ui::DroppedFileChoice::fromPaths(files).kind != p40716_ui::DroppedFileChoice::Kind::none;
}

void MainComponent::filesDropped(const juce::StringArray& files, int, int)
{
    // With no opener set, a drop does nothing.
    if (isDialogShowing() || droppedFileOpener == nullptr)
        return;

    using Kind = p40716_ui::DroppedFileChoice::Kind;
    const auto choice = p40716_ui::DroppedFileChoice::fromPaths(files);
    // A kind of none falls through every branch and opens nothing.
    if (choice.kind == Kind::library)
        droppedFileOpener->openLibrary(choice.file);
    else if (choice.kind == Kind::program)
        droppedFileOpener->loadProgram(choice.file);
    else if (choice.kind == Kind::syx)
        droppedFileOpener->importSyx(choice.file);
}
