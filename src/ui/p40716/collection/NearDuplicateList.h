#pragma once

#include "collection/p40716/CollectionQuestions.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

// The duplicates view's second list: pairs of sounds 1 to 4 bytes apart, the nearest first,
// under a heading that counts them. Choosing a pair chooses its first sound (heard on the synth,
// its details showing the other as its nearest sound); a double click chooses the second.
class NearDuplicateList : public juce::Component, private juce::ListBoxModel
{
public:
    NearDuplicateList();
    ~NearDuplicateList() override;

    void setPairs(std::vector<p40716_collection::NearDuplicate> pairs);
    // Hears the sound chosen through the list.
    std::function<void(const juce::String& soundId)> onChoose;

    juce::ListBox& getList() { return list; }
    juce::Label& getHeading() { return heading; }
    // A row's text as the list shows it.
    juce::String rowText(int row) const;

    void resized() override;

private:
    int getNumRows() override;
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected) override;
    void selectedRowsChanged(int lastRowSelected) override;
    void listBoxItemDoubleClicked(int row, const juce::MouseEvent& event) override;

    std::vector<p40716_collection::NearDuplicate> pairs;
    juce::Label heading{"NearDuplicatesHeading"};
    juce::ListBox list{"NearDuplicates"};

    JUCE_DECLARE_NON_COPYABLE(NearDuplicateList)
};
