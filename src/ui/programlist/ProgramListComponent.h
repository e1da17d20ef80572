#pragma once

#include "app/DataChangeObserver.h"
#include "app/uistate/SelectedProgramStatusObserver.h"
#include "ui/programlist/DraggableTableListBox.h"
#include "ui/programlist/ProgramListControllerInterface.h"
#include "ui/programlist/ProgramListRowCommands.h"
#include "ui/programlist/ProgramListViewInterface.h"

// The "PROGRAM LIST" table: one row per program, never sorted. Rows are selected, moved by
// dragging, copied onto other rows by dragging with Alt held, and receive programs dragged
// from the preset window; the view paints, the controller changes the library. A right click
// on a row opens the row commands' menu; Return and F2 rename, Delete and Backspace clear.
class ProgramListComponent : public juce::Component,
                             public juce::TableListBoxModel,
                             public data::DataChangeObserver,
                             public ui::DraggableTableListBoxListener,
                             public juce::DragAndDropContainer,
                             public ui::SelectedProgramStatusObserver,
                             public ui::ProgramListViewListener,
                             public juce::ChangeListener
{
public:
    enum DragKind
    {
        noDrag = 0,
        listRowsDrag = 1,
        presetProgramsDrag = 2
    };

    static constexpr int dragStartDistance = 5;

    ProgramListComponent(ui::ProgramListViewInterface& view, ui::ProgramListControllerInterface& controller);
    ~ProgramListComponent() override;

    void setRowHeight(int height);
    void setHeaderHeight(int height) { table.setHeaderHeight(height); }
    void setListBackgroundColour(juce::Colour colour);
    void setInsertLineColour(juce::Colour colour) { insertLineColour = colour; }
    void setCopyTargetColour(juce::Colour colour) { copyTargetColour = colour; }
    void setOwnDragName(const juce::String& name) { ownDragName = name; }
    void setPresetDragName(const juce::String& name) { presetDragName = name; }
    void setListLookAndFeel(juce::LookAndFeel* listLookAndFeel) { table.setLookAndFeel(listLookAndFeel); }
    // The caller keeps ownership; nullptr leaves the rows without menu and keys.
    void setRowCommands(ui::ProgramListRowCommands* commands) { rowCommands = commands; }
    // The column that takes whatever width the others leave, so the table neither needs a
    // horizontal scroll bar nor leaves a gap; 0: every column keeps its own width.
    void setFillingColumn(int columnId);

    ui::DraggableTableListBox& getTable() { return table; }
    int getDragKind() const { return dragKind; }

    void paint(juce::Graphics& g) override;
    void resized() override;

    int getNumRows() override;
    void paintRowBackground(juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell(juce::Graphics& g, int row, int columnId, int width, int height, bool selected) override;
    juce::Component* refreshComponentForCell(int row, int columnId, bool selected,
                                             juce::Component* existing) override;
    void selectedRowsChanged(int lastRowSelected) override;
    juce::var getDragSourceDescription(const juce::SparseSet<int>& selectedRows) override;
    void cellClicked(int row, int columnId, const juce::MouseEvent& event) override;
    void returnKeyPressed(int lastRowSelected) override;
    void deleteKeyPressed(int lastRowSelected) override;
    bool keyPressed(const juce::KeyPress& key) override;

    bool isInterestedInDragSource(const juce::DragAndDropTarget::SourceDetails& details) override;
    void itemDropped(const juce::DragAndDropTarget::SourceDetails& details) override;

    void selectedProgramsChanged() override;
    void dataChanged() override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    void rowMouseDown(int programIndex, const juce::MouseEvent& event) override;
    void rowMouseUp(int programIndex, const juce::MouseEvent& event) override;
    void rowMouseDrag(int programIndex, const juce::MouseEvent& event) override;

private:
    std::vector<int> selectedRowList() const;
    void selectRowsFromStatus();
    void selectRowsAndNotify(int firstRow, int count);
    void showRowMenu();
    void fitFillingColumn();
    void paintDragFeedback(juce::Graphics& g, int row, int width, int height);
    void insertPrograms(const std::vector<int>& dragged, int insertIndex);
    void copyPrograms(const std::vector<int>& dragged, int dropRow);
    void copyPresetPrograms(const std::vector<int>& presetCodes, int dropRow);

    ui::ProgramListViewInterface& view;
    ui::ProgramListControllerInterface& controller;
    ui::ProgramListRowCommands* rowCommands = nullptr;
    juce::Colour insertLineColour{0xff0000ff};
    juce::Colour copyTargetColour{0xff0000ff};
    juce::String ownDragName{"ProgramListDrag"};
    juce::String presetDragName{"PresetDataDrag"};
    int dragKind = noDrag;
    int fillingColumn = 0;
    bool mouseDownOnSelectedRow = false;
    ui::DraggableTableListBox table;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramListComponent)
};
