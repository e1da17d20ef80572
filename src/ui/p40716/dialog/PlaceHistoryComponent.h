#pragma once

#include "collection/p40716/CollectionQuestions.h"
#include "ui/dialog/DialogContentComponent.h"

#include <vector>

// The history of one place of the synth as the sound collection knows it: the version of every
// receive, oldest first, with whether it changed from the one before and whether it is what
// the document holds there now. "Put Back" (or a double click) ends with 1 and the chosen
// version; Close ends with 0. The versions arrive from the collection's thread; until then the
// heading says they are being read.
class PlaceHistoryComponent : public DialogContentComponent,
                              public juce::ListBoxModel,
                              public juce::Button::Listener
{
public:
    PlaceHistoryComponent(int programIndex, p40716_data::ProgramData documentProgram);
    ~PlaceHistoryComponent() override;

    // Asks the installed collection feed for the place's versions; they are shown when they
    // arrive (the collection unavailable without a feed).
    void askCollection();
    // Shows the versions, the newest selected.
    void setVersions(std::vector<p40716_collection::PlaceVersion> versions);
    // The collection could not be opened.
    void setUnavailable();

    // The version chosen when the dialog ended with 1.
    const p40716_collection::PlaceVersion* getChosen() const;

    juce::Label& getHeading() { return heading; }
    juce::ListBox& getList() { return list; }
    juce::TextButton& getPutBackButton() { return putBackButton; }
    // The texts of a row: time, name, changed or the same, and whether the document holds it.
    juce::StringArray rowTexts(int row) const;

    void resized() override;
    int getNumRows() override;
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected) override;
    void selectedRowsChanged(int lastRowSelected) override;
    void listBoxItemDoubleClicked(int row, const juce::MouseEvent& event) override;
    void buttonClicked(juce::Button* button) override;

private:
    const int programIndex;
    const p40716_data::ProgramData documentProgram;
    std::vector<p40716_collection::PlaceVersion> versions;
    juce::Label heading{"Heading"};
    juce::ListBox list{"Versions"};
    juce::TextButton closeButton{"CloseButton"};
    juce::TextButton putBackButton{"PutBackButton"};
};
