/*
 * Lists pairs of near-duplicate sounds under a heading giving their count, each row naming both
 * sounds and how many bytes differ. setPairs replaces the pairs and clears the selection.
 * Selecting a row passes the pair's first sound to onChoose, and double-clicking passes the
 * second. The list box uses this object as its model, so the destructor detaches it first.
 */
#include "ui/p40716/collection/NearDuplicateList.h"

#include "app/p40716/collection/CollectionBrowser.h"
#include "app/text/LocalizedText.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/p40716/collection/SoundNames.h"

namespace
{
constexpr int nearRowHeight = 22;
constexpr int nearHeadingHeight = 22;
} // namespace

NearDuplicateList::NearDuplicateList()
{
    heading.setColour(juce::Label::textColourId, juce::Colour(ui::palette::text));
    addAndMakeVisible(heading);
    list.setModel(this);
    list.setRowHeight(nearRowHeight);
    list.setColour(juce::ListBox::backgroundColourId, juce::Colour(ui::palette::field));
    list.setColour(juce::ListBox::outlineColourId, juce::Colour(ui::palette::fieldOutline));
    list.setOutlineThickness(1);
    addAndMakeVisible(list);
    // Starting with no pairs still fills the heading, with a count of 0.
    setPairs({});
}

NearDuplicateList::~NearDuplicateList()
{
    // Detached before the members are destroyed, so the list box never calls back into a model
    // that is being torn down.
    list.setModel(nullptr);
}

void NearDuplicateList::setPairs(std::vector<p40716_collection::NearDuplicate> newPairs)
{
    pairs = std::move(newPairs);
    // A full list may not be all: the nearest pairs come first.
    const auto count = static_cast<int>(pairs.size());
    // A count that reaches nearDuplicatesShown gets the "first" wording, because the browser may
    // have stopped at that limit; with a limit of 50, exactly 50 pairs read as the first 50.
    heading.setText(localizedText(count >= p40716_application::CollectionBrowser::nearDuplicatesShown
                                      ? "CollectionNearDuplicatesFirst"
                                      : "CollectionNearDuplicates")
                        .replace("%1", juce::String(count)),
                    juce::dontSendNotification);
    // Any selection notice here carries row -1, which selectedRowsChanged ignores, so a refill
    // never chooses a sound.
    list.deselectAllRows();
    list.updateContent();
    list.repaint();
}

juce::String NearDuplicateList::rowText(int row) const
{
    // Rows outside the pairs give empty text, because the list box may ask to paint rows past the
    // end.
    if (row < 0 || row >= static_cast<int>(pairs.size()))
        return {};
    const auto& pair = pairs[static_cast<size_t>(row)];
    // A single differing byte gets its own singular wording.
    const auto bytes =
        pair.differingBytes == 1
            ? localizedText("CollectionDetailsOneByte")
            : localizedText("CollectionDetailsBytes").replace("%1", juce::String(pair.differingBytes));
    return localizedText("CollectionNearPair")
        .replace("%1", p40716_ui::lastNameOf(pair.first))
        .replace("%2", p40716_ui::lastNameOf(pair.second))
        .replace("%3", bytes);
}

void NearDuplicateList::resized()
{
    auto area = getLocalBounds();
    heading.setBounds(area.removeFromTop(nearHeadingHeight));
    list.setBounds(area);
}

int NearDuplicateList::getNumRows()
{
    return static_cast<int>(pairs.size());
}

void NearDuplicateList::paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected)
{
    g.fillAll(juce::Colour(selected ? ui::palette::accent : ui::palette::field));
    g.setColour(juce::Colour(selected ? ui::palette::accentText : ui::palette::text));
    g.setFont(juce::Font(ui::palette::smallTextHeight));
    // Four-pixel margins at each side; text that is too wide is cut short with an ellipsis.
    g.drawText(rowText(row), 4, 0, width - 8, height, juce::Justification::centredLeft, true);
}

void NearDuplicateList::selectedRowsChanged(int lastRowSelected)
{
    // The bounds check also drops the -1 that comes when the selection is cleared.
    if (onChoose && lastRowSelected >= 0 && lastRowSelected < static_cast<int>(pairs.size()))
        onChoose(pairs[static_cast<size_t>(lastRowSelected)].first.id);
}

void NearDuplicateList::listBoxItemDoubleClicked(int row, const juce::MouseEvent&)
{
    // A double-click chooses the other sound of the pair, so the two sounds can be compared in
    // turn.
    if (onChoose && row >= 0 && row < static_cast<int>(pairs.size()))
        onChoose(pairs[static_cast<size_t>(row)].second.id);
}
