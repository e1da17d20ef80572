/*
 * Names the tuning choices by index and fills a combo box with the first count of them, giving
 * them item ids from 1.
 */
#include "ui/p40716/tuning/TuningChoices.h"

#include "data/p40716/LibraryData.h"
#include "data/p40716/TuningTemplates.h"

namespace p40716_ui::tuningChoices
{
juce::String name(int index)
{
    constexpr int numScales = p40716_data::LibraryData::numScales;
    constexpr int firstOctave = numTemplates + numScales;
    if (p40716_data::TuningTemplates::isValidIndex(index))
        return p40716_data::TuningTemplates::getName(index);
    // Indices past the templates count user scales from 1: index 23 gives "UserScale4".
    if (index >= numTemplates && index < firstOctave)
        return "UserScale" + juce::String(index - numTemplates + 1);
    if (index >= firstOctave && index < numWithUserTunings)
        return "UserOctave" + juce::String(index - firstOctave + 1);
    return {};
}

void setUp(juce::ComboBox& box, int count)
{
    box.setEditableText(false);
    box.setJustificationType(juce::Justification::centredLeft);
    box.setTextWhenNothingSelected({});
    box.setTextWhenNoChoicesAvailable("(no choices)");
    // A JUCE combo box uses item id 0 for "nothing selected", so each id is index + 1.
    for (int index = 0; index < count; ++index)
        box.addItem(name(index), index + 1);
}
} // namespace p40716_ui::tuningChoices
