#pragma once

#include "ui/p40716/programlist/ProgramListItemComponentWrapper.h"
#include "ui/programlist/ProgramListViewInterface.h"

namespace p40716_data
{
class LibraryData;
}

namespace p40716_ui
{
// The program list's six columns over the library: number, name (edited in place), the two
// oscillator waves, the slider assignment and the microtuning (chosen in place). In-place
// edits become undoable transactions; mouse actions on the cell components go to the list.
class ProgramListView : public ui::ProgramListViewInterface,
                        public juce::Label::Listener,
                        public juce::ComboBox::Listener,
                        public ProgramListItemMouseListener
{
public:
    static constexpr int numberColumn = 1;
    static constexpr int nameColumn = 2;
    static constexpr int microtuningColumn = 6;

    explicit ProgramListView(p40716_data::LibraryData& library);

    // Item ids 1...32 of the microtuning box and the scale-set bytes they stand for.
    static int scaleSetForItemId(int itemId);
    static int itemIdForScaleSet(int scaleSet);

    int getNumRows() const override { return 100; }
    int getNumColumns() const override { return 6; }
    juce::String getColumnName(int columnId) const override;
    int getColumnWidth(int columnId) const override;
    int getColumnMinimumWidth(int) const override { return 20; }
    int getColumnPropertyFlags(int) const override;

    void paintRowBackground(juce::Graphics& g, int programIndex, int width, int height,
                            bool selected) override;
    void paintCell(juce::Graphics& g, int programIndex, int columnId, int width, int height,
                   bool selected) override;
    juce::Component* refreshComponentForCell(int programIndex, int columnId, bool selected,
                                             juce::Component* existing) override;

    void labelTextChanged(juce::Label* label) override;
    // A name cell's editor takes only what the device can show.
    void editorShown(juce::Label* label, juce::TextEditor& editor) override;
    void comboBoxChanged(juce::ComboBox* comboBox) override;

    void itemMouseDown(juce::Component& item, const juce::MouseEvent& event) override;
    void itemMouseUp(juce::Component& item, const juce::MouseEvent& event) override;
    void itemMouseDrag(juce::Component& item, const juce::MouseEvent& event) override;

private:
    static int programIndexOf(juce::Component& item);
    juce::String cellText(int programIndex, int columnId) const;
    void fillMicrotuningBox(ProgramListItemComboBox& box, int programIndex) const;

    p40716_data::LibraryData& library;
};
} // namespace p40716_ui
