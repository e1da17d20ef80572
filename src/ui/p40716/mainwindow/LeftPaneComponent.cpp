/*
 * Sets up the program list page. A list view and a controller over the data centre's library feed
 * one program list component, which is given its own look, row menu, drag names and colours. The
 * row height follows the preferences through a listener added in the constructor and removed in
 * the destructor.
 */
#include "ui/p40716/mainwindow/LeftPaneComponent.h"

#include "app/p40716/preferences/PreferencesData.h"
#include "app/p40716/preferences/ProgramListHeight.h"
#include "app/preferences/PreferencesDataChangeBroadcaster.h"
#include "data/p40716/DataCenter.h"
#include "ui/programlist/ProgramListDragItem.h"

LeftPaneComponent::LeftPaneComponent(p40716_preferences::PreferencesData& preferencesToUse)
    : preferences(preferencesToUse), view(p40716_data::DataCenter::getInstance()->library()),
      controller(p40716_data::DataCenter::getInstance()->library()), programList(view, controller)
{
    programList.setName("Program List");
    addAndMakeVisible(programList);

    // The row height is read here once and read again in preferencesDataChanged.
    programList.setRowHeight(p40716_preferences::readProgramListHeight(preferences));
    programList.setHeaderHeight(headerHeight);
    // The two drag names let the list tell drags of its own rows apart from drags that come from
    // the presets.
    programList.setOwnDragName(ui::ProgramListDragItem::libraryListName);
    programList.setPresetDragName("PresetDataDragItem");
    programList.setListBackgroundColour(juce::Colours::black);
    programList.setInsertLineColour(juce::Colour(0xff730303));
    programList.setCopyTargetColour(juce::Colour(0xdd430303));
    programList.setListLookAndFeel(&listLookAndFeel);
    programList.setRowCommands(&rowMenu);
    // The described column widths need 798 pixels; the name column gives way at the first-start
    // size and takes the extra room of a wider window.
    programList.setFillingColumn(p40716_ui::ProgramListView::nameColumn);

    // This is the starting size until a parent lays the page out; resized then fits the list to
    // it.
    setSize(1110, 400);
    application::PreferencesDataChangeBroadcaster::getInstance()->addListener(this);
}

LeftPaneComponent::~LeftPaneComponent()
{
    application::PreferencesDataChangeBroadcaster::getInstance()->removeListener(this);
}

void LeftPaneComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::white);
}

void LeftPaneComponent::resized()
{
    programList.setBounds(0, 0, getWidth(), static_cast<int>(getHeight() * 0.9989));
}

void LeftPaneComponent::preferencesDataChanged()
{
    // Every preference change re-reads the row height, whether or not that value changed.
    programList.setRowHeight(p40716_preferences::readProgramListHeight(preferences));
}
