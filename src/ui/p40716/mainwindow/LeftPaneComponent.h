/*
 * Declares the program list page. It owns the list's view, controller, look, row menu and the list
 * component itself, and holds a reference to the preferences it reads the row height from.
 */
#pragma once

#include "app/preferences/PreferencesDataChangeBroadcasterObserver.h"
#include "ui/p40716/lookandfeel/ProgramListLookAndFeel.h"
#include "ui/p40716/programlist/ProgramListController.h"
#include "ui/p40716/programlist/ProgramListRowMenu.h"
#include "ui/p40716/programlist/ProgramListView.h"
#include "ui/programlist/ProgramListComponent.h"

namespace p40716_preferences
{
class PreferencesData;
}

// The "PROGRAM LIST" page: the program list on white, its row height from the preferences.
class LeftPaneComponent : public juce::Component, public application::PreferencesDataChangeBroadcasterObserver
{
public:
    // The list's header height in pixels, set on the list in the constructor.
    static constexpr int headerHeight = 28;

    explicit LeftPaneComponent(p40716_preferences::PreferencesData& preferences);
    ~LeftPaneComponent() override;

    ProgramListComponent& getProgramList() { return programList; }

    void paint(juce::Graphics& g) override;
    void resized() override;

    void preferencesDataChanged() override;

private:
    // Held by reference, so the preferences must outlive the page.
    p40716_preferences::PreferencesData& preferences;
    p40716_ui::ProgramListView view;
    p40716_ui::ProgramListController controller;
    p40716_ui::ProgramListLookAndFeel listLookAndFeel;
    p40716_ui::ProgramListRowMenu rowMenu;
    // Declared after the view, controller, look and row menu. Members are built in declaration
    // order, so those exist when programList is constructed with the view and controller, and
    // programList is destroyed before them.
    ProgramListComponent programList;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LeftPaneComponent)
};
