#pragma once

#include "ui/p40716/lookandfeel/TabBarButtonComponentLookAndFeel.h"
#include "ui/p40716/mainwindow/DroppedFiles.h"
#include "ui/p40716/mainwindow/ExchangeStatusLine.h"
#include "ui/p40716/mainwindow/HeaderComponent.h"

namespace p40716_preferences
{
class PreferencesData;
}

// The main window's content: the header over the "PROGRAM LIST" and "MICROTUNING" pages and the
// line about the last exchange with the device at the bottom. It is
// the first command target and passes every command on to the application's commands, and
// it takes library and program files dropped from the desktop.
class MainComponent : public juce::Component,
                      public juce::DragAndDropContainer,
                      public juce::ApplicationCommandTarget,
                      public juce::FileDragAndDropTarget
{
public:
    static constexpr int headerHeight = 75;
    static constexpr int tabBarDepth = 30;
    static constexpr int firstStartWidth = 790;
    // The framework's line around a page: the pages are this much smaller than the tabbed area.
    static constexpr int pageOutline = 1;

    explicit MainComponent(p40716_preferences::PreferencesData& preferences);
    ~MainComponent() override;

    // What opens dropped files: the application's file drop processor; none opens nothing.
    void setDroppedFileOpener(std::unique_ptr<p40716_ui::DroppedFileOpener> opener);

    HeaderComponent& getHeader() { return header; }
    p40716_ui::ExchangeStatusLine& getStatusLine() { return statusLine; }
    juce::TabbedComponent& getTabs() { return tabs; }

    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>&) override {}
    void getCommandInfo(juce::CommandID, juce::ApplicationCommandInfo&) override {}
    bool perform(const InvocationInfo&) override { return false; }

    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;

private:
    HeaderComponent header;
    p40716_ui::ExchangeStatusLine statusLine;
    juce::ChangeListener* programList = nullptr;
    juce::ChangeListener* tuningEditor = nullptr;
    juce::TabbedComponent tabs{juce::TabbedButtonBar::TabsAtTop};
    TabBarButtonComponentLookAndFeel tabButtonLookAndFeel;
    std::unique_ptr<p40716_ui::DroppedFileOpener> droppedFileOpener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MainComponent)
};
