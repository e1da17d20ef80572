#pragma once

#include "app/p40716/report/ComparisonRows.h"
#include "ui/dialog/DialogContentComponent.h"

// The window of "Compare with quarvel…": a line that sums up what differs and a list of every
// program, user scale and user octave with how the quarvel's memory stands to the document
// there (same, changed with the parts that differ, the same as another number); differing
// lines in the accent colour. Headings over the columns say which side is which: the place, the
// document's name there, and what the quarvel holds. OK ends it with 1.
class ComparisonComponent : public DialogContentComponent,
                            public juce::ListBoxModel,
                            public juce::Button::Listener
{
public:
    ComparisonComponent(std::vector<p40716_application::ComparisonRow> rows, const juce::String& summary);
    ~ComparisonComponent() override;

    const std::vector<p40716_application::ComparisonRow>& getRows() const { return rows; }
    juce::Label& getSummary() { return summary; }
    juce::ListBox& getList() { return list; }
    juce::TextButton& getOkButton() { return okButton; }
    // The column headings, from the left.
    juce::StringArray getColumnHeadings() const;

    void resized() override;
    int getNumRows() override;
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected) override;
    // The whole line, for a status cut short by its column.
    juce::String getTooltipForRow(int row) override;
    void buttonClicked(juce::Button* button) override;

private:
    class Headings;

    const std::vector<p40716_application::ComparisonRow> rows;
    juce::Label summary{"Summary"};
    juce::ListBox list{"Comparison"};
    juce::TextButton okButton{"OkButton"};
};
