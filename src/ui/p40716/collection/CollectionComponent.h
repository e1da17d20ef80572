#pragma once

#include "app/p40716/collection/CollectionBrowser.h"
#include "ui/lookandfeel/ApplicationLookAndFeel.h"
#include "ui/p40716/collection/CollectionFilters.h"
#include "ui/p40716/collection/NearDuplicateList.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>

namespace p40716_preferences
{
class PreferencesData;
}

// The sound collection's window content: a search field that filters as you type, switches
// for favourites, hidden sounds and the duplicates, the table of sounds (name, programmer,
// tags, rating, places seen, last seen; sortable) and a pane with the chosen sound's names,
// where it was seen, its note and its nearest sounds. Choosing a sound auditions it on the
// synth. Keys: typing searches, Down goes from the field into the table, Up and Down step,
// Return puts the chosen sounds into the library from the selected program on, F marks them
// favourite (or not), Delete hides them. Files and folders dropped on it are added to the
// collection, and so are programs dragged onto it from the library's list; sounds dragged from
// the table onto the program list go into those places.
class CollectionComponent : public juce::Component,
                            public juce::TableListBoxModel,
                            public juce::FileDragAndDropTarget,
                            public juce::DragAndDropContainer,
                            public juce::DragAndDropTarget,
                            private juce::KeyListener,
                            private juce::TextEditor::Listener,
                            private p40716_application::CollectionBrowserListener
{
public:
    enum Column
    {
        nameColumn = 1,
        programmerColumn,
        tagsColumn,
        ratingColumn,
        placesColumn,
        lastSeenColumn
    };

    explicit CollectionComponent(p40716_preferences::PreferencesData& preferences);
    ~CollectionComponent() override;

    void focusSearch();

    juce::TextEditor& getSearchField() { return searchField; }
    juce::TableListBox& getTable() { return table; }
    juce::ToggleButton& getFavouritesSwitch() { return favouritesSwitch; }
    juce::ToggleButton& getHiddenSwitch() { return hiddenSwitch; }
    juce::ToggleButton& getDuplicatesSwitch() { return duplicatesSwitch; }
    juce::Label& getStatus() { return status; }
    juce::TextEditor& getDetails() { return details; }
    // Shown with the duplicates view, below its table.
    NearDuplicateList& getNearDuplicates() { return nearDuplicates; }
    CollectionFilters& getFilters() { return filters; }
    // Null without a collection feed (the window then says the collection cannot be opened).
    p40716_application::CollectionBrowser* getBrowser() { return browser.get(); }
    // The IDs of the selected rows, in the table's order.
    juce::StringArray selectedSounds() const;
    // The menu of the selected sounds, as a right click on a row shows it.
    juce::PopupMenu makeSoundMenu();
    // A cell's text as the table shows it.
    juce::String cellText(int row, int column) const;

    void resized() override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    // Down in the search field goes into the table (the field would move its caret).
    bool keyPressed(const juce::KeyPress& key, juce::Component* origin) override;

    int getNumRows() override;
    void paintRowBackground(juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics& g, int row, int column, int width, int height, bool selected) override;
    void selectedRowsChanged(int lastRowSelected) override;
    void cellClicked(int row, int column, const juce::MouseEvent& event) override;
    void sortOrderChanged(int column, bool forwards) override;
    void returnKeyPressed(int lastRowSelected) override;
    void deleteKeyPressed(int lastRowSelected) override;
    juce::var getDragSourceDescription(const juce::SparseSet<int>& rows) override;

    // Adds the files and folders on the collection's thread, the status line counting the files
    // and a Cancel button stopping it (what was added stays); then lists what was skipped.
    void addPaths(const juce::Array<juce::File>& paths);
    juce::TextButton& getCancelAddButton() { return cancelAddButton; }

    // Programs dragged from the library's list are added to the collection, seen in the document.
    bool isInterestedInDragSource(const SourceDetails& details) override;
    void itemDropped(const SourceDetails& details) override;

    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;

private:
    void textEditorTextChanged(juce::TextEditor& editor) override;
    void soundsChanged() override;
    void detailsChanged() override;
    void sourceFoldersChanged() override;
    void search();
    void showCount();
    void paintTags(juce::Graphics& g, const juce::StringArray& tags, int width, int height, bool selected);
    void putChosenIntoLibrary();
    void toggleFavourite();
    void newLibraryFromSelection();
    // A line of text asked for in a small dialog; nothing when cancelled.
    static std::optional<juce::String> askText(const juce::String& title, const juce::String& initial);

    p40716_preferences::PreferencesData& preferences;
    std::unique_ptr<p40716_application::CollectionBrowser> browser;
    std::vector<p40716_collection::SoundView> shown; // the browser's sounds in the table's order
    // What the last add of files did; shown beside the count until the next search is typed.
    juce::String lastAdd;
    int sortColumn = 0;
    bool sortForwards = true;

    juce::TextEditor searchField{"Search"};
    juce::ToggleButton favouritesSwitch{"Favourites"};
    juce::ToggleButton hiddenSwitch{"Hidden"};
    juce::ToggleButton duplicatesSwitch{"Duplicates"};
    CollectionFilters filters;
    juce::TableListBox table{"Sounds"};
    NearDuplicateList nearDuplicates;
    juce::TextEditor details{"Details"};
    juce::Label status{"Status"};
    juce::TextButton cancelAddButton{"CancelAdd"};
    // Set by Cancel, read by the add on the collection's thread.
    std::shared_ptr<std::atomic<bool>> addCancelled;
    juce::SharedResourcePointer<ui::ApplicationLookAndFeel> look;

    JUCE_DECLARE_NON_COPYABLE(CollectionComponent)
};
