#pragma once

#include "collection/p40716/CollectionQuestions.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The collection window's filters beside the search text: a tag, where the sounds were seen (the
// quarvel, or a folder of files), either oscillator's wave, the slider assignment and the
// microtuning. Each offers "any" first; a change is told through onChange.
class CollectionFilters : public juce::Component
{
public:
    CollectionFilters();

    // The tags and folders to offer; the chosen ones stay chosen while they are offered.
    void setTags(const juce::StringArray& tags);
    void setSourceFolders(const juce::StringArray& folders);

    // Narrows the query by the chosen filters.
    void applyTo(p40716_collection::SearchQuery& query) const;

    std::function<void()> onChange;

    juce::ComboBox& getTagBox() { return tag; }
    juce::ComboBox& getSourceBox() { return source; }
    juce::ComboBox& getWaveBox() { return wave; }
    juce::ComboBox& getSliderBox() { return slider; }
    juce::ComboBox& getTuningBox() { return tuning; }

    void resized() override;

private:
    // Replaces a box's choices after its "any" item, keeping the chosen text if still there.
    static void offer(juce::ComboBox& box, const juce::StringArray& texts);

    juce::ComboBox tag{"TagFilter"}, source{"SourceFilter"}, wave{"WaveFilter"}, slider{"SliderFilter"},
        tuning{"TuningFilter"};
    juce::StringArray offeredTags;
    juce::StringArray sourcePaths; // beside the source box's items from the third on

    JUCE_DECLARE_NON_COPYABLE(CollectionFilters)
};
