/*
 * Builds the five filter boxes and turns what they show into a search query. Each box keeps id 1
 * for "any" and gives a value v the id v + 2, so chosenValue and applyTo get a value back by
 * subtracting 2. The source box also keeps its folder paths in sourcePaths, matched to its items
 * from id 3 on. The tag and source boxes are refilled when new tags or folders arrive, through
 * offer, which keeps the chosen text if it is still offered. A change in any box goes out through
 * the one onChange callback.
 */
#include "ui/p40716/collection/CollectionFilters.h"

#include "app/text/LocalizedText.h"
#include "collection/p40716/SoundWriter.h"
#include "data/p40716/ProgramParameters.h"
#include "ui/p40716/tuning/TuningChoices.h"

namespace
{
// Item ids: 1 is "any", a value v is v + 2.
constexpr int anyItem = 1;

std::optional<int> chosenValue(const juce::ComboBox& box)
{
    // Example: id 1 gives nothing ("any") and id 5 gives the value 3; id 0, meaning nothing
    // selected, also gives nothing.
    const int id = box.getSelectedId();
    return id > anyItem ? std::optional<int>(id - 2) : std::nullopt;
}

// Adds "any" as id 1 and the values 0 to count - 1 as ids 2 to count + 1, then selects "any"
// without notifying. With a count of 0, nameOf is never called, so an empty function may be
// passed.
void fill(juce::ComboBox& box, const char* anyKey, int count, const std::function<juce::String(int)>& nameOf)
{
    box.addItem(localizedText(anyKey), anyItem);
    for (int value = 0; value < count; ++value)
        box.addItem(nameOf(value), value + 2);
    box.setSelectedId(anyItem, juce::dontSendNotification);
}
} // namespace

CollectionFilters::CollectionFilters()
{
    using p40716_data::ProgramParameters;
    // The tag and source boxes start with "any" alone; their choices come later through setTags
    // and setSourceFolders.
    fill(tag, "CollectionAnyTag", 0, {});
    fill(source, "CollectionAnySource", 0, {});
    // The quarvel takes id 2, the id that applyTo maps to the synth's path; the folders follow
    // from id 3.
    source.addItem(localizedText("CollectionSourceQuarvel"), 2);
    fill(wave, "CollectionAnyWave", 3, [](int value) { return ProgramParameters::waveName(value); });
    // The slider box gets 100 values, with ids 2 to 101.
    fill(slider, "CollectionAnySlider", 100,
         [](int value) { return ProgramParameters::sliderAssignmentName(value); });
    fill(tuning, "CollectionAnyTuning", p40716_ui::tuningChoices::numWithUserTunings,
         [](int value) { return p40716_ui::tuningChoices::name(value); });
    for (auto* box : {&tag, &source, &wave, &slider, &tuning})
    {
        // onChange is called only when it is set; choices made with dontSendNotification in fill
        // and offer never reach it.
        box->onChange = [this]
        {
            if (onChange)
                onChange();
        };
        addAndMakeVisible(*box);
    }
}

void CollectionFilters::offer(juce::ComboBox& box, const juce::StringArray& texts)
{
    // The chosen text and state are read before clear, which empties the box and its selection.
    const auto chosen = box.getText();
    const bool anyChosen = box.getSelectedId() <= anyItem;
    // Item 0 is always the "any" item put there by fill or by an earlier offer, so its text is
    // carried over the refill.
    const auto anyText = box.getItemText(0);
    box.clear(juce::dontSendNotification);
    box.addItem(anyText, anyItem);
    for (int i = 0; i < texts.size(); ++i)
        box.addItem(texts[i], i + 2);
    // "Any", or a chosen text no longer offered, gives "any"; a chosen "pad" now at index 1 gets
    // id 3. With repeated texts, the first one wins.
    const int index = anyChosen ? -1 : texts.indexOf(chosen);
    box.setSelectedId(index >= 0 ? index + 2 : anyItem, juce::dontSendNotification);
}

void CollectionFilters::setTags(const juce::StringArray& tags)
{
    // Every answer to a key brings the tags: the box is filled again only when they changed.
    if (tags == offeredTags)
        return;
    offeredTags = tags;
    offer(tag, tags);
}

void CollectionFilters::setSourceFolders(const juce::StringArray& folders)
{
    // The quarvel first, then the folders by name with their paths as the texts.
    const auto chosen = source.getSelectedId();
    // The path has to come from the old sourcePaths before it is replaced: id 4 was the second
    // folder, at index 1.
    const auto chosenPath = chosen > 2 ? sourcePaths[chosen - 3] : juce::String();
    sourcePaths = folders;
    juce::StringArray texts{localizedText("CollectionSourceQuarvel")};
    texts.addArray(folders);
    // The quarvel's text comes first, so it keeps id 2 and each folder at index i gets id i + 3,
    // matching sourcePaths.
    offer(source, texts);
    // The choice is pinned to the quarvel, or to the same path at its new id; if the path is gone,
    // offer's fallback to "any" stands.
    if (chosen == 2)
        source.setSelectedId(2, juce::dontSendNotification);
    else if (chosenPath.isNotEmpty() && folders.contains(chosenPath))
        source.setSelectedId(folders.indexOf(chosenPath) + 3, juce::dontSendNotification);
}

void CollectionFilters::applyTo(p40716_collection::SearchQuery& query) const
{
    // The tag filter is the chosen item's text; "any" gives an empty string.
    query.tag = tag.getSelectedId() > anyItem ? tag.getText() : juce::String();
    const int sourceId = source.getSelectedId();
    // Id 2 gives the synth's path, ids from 3 give sourcePaths[id - 3], and "any" or no selection
    // give an empty string.
    query.source = sourceId == 2  ? juce::String(p40716_collection::SoundWriter::synthPath)
                   : sourceId > 2 ? sourcePaths[sourceId - 3]
                                  : juce::String();
    query.wave = chosenValue(wave);
    query.slider = chosenValue(slider);
    query.tuning = chosenValue(tuning);
}

void CollectionFilters::resized()
{
    auto area = getLocalBounds();
    const int gap = 6;
    // Five equal widths with four gaps between them; a width of 530 gives (530 - 24) / 5 = 101
    // each, with the leftover pixel at the right.
    const int width = (area.getWidth() - 4 * gap) / 5;
    for (auto* box : {&tag, &source, &wave, &slider, &tuning})
    {
        box->setBounds(area.removeFromLeft(width));
        area.removeFromLeft(gap);
    }
}
