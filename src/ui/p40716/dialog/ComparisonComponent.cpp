#include "ui/p40716/dialog/ComparisonComponent.h"

#include "app/text/LocalizedText.h"
#include "ui/dialog/ListDialogLayout.h"
#include "ui/lookandfeel/Palette.h"

namespace
{
constexpr int placeWidth = 120;
constexpr int nameWidth = 190;
} // namespace

ComparisonComponent::ComparisonComponent(std::vector<p40716_application::ComparisonRow> rowsToShow,
                                         const juce::String& summaryText)
    : rows(std::move(rowsToShow))
{
    summary.setText(summaryText, juce::dontSendNotification);
    setUpLabel(summary);
    addChild(summary);

    addChild(list);
    ui::list_dialog::setUpList(list, *this);

    okButton.setButtonText(localizedText("CommonOK"));
    okButton.addListener(this);
    addChild(okButton);

    setSize(640, 480);
}

ComparisonComponent::~ComparisonComponent()
{
    okButton.removeListener(this);
    list.setModel(nullptr);
}

void ComparisonComponent::resized()
{
    ui::list_dialog::layOut(*this, summary, list, {&okButton});
}

int ComparisonComponent::getNumRows()
{
    return static_cast<int>(rows.size());
}

void ComparisonComponent::paintListBoxItem(int rowNumber, juce::Graphics& g, int width, int height,
                                           bool selected)
{
    if (rowNumber < 0 || rowNumber >= getNumRows())
        return;
    const auto& row = rows[static_cast<size_t>(rowNumber)];
    if (selected)
        g.fillAll(juce::Colour(ui::palette::buttonFace));
    g.setFont(juce::Font(ui::palette::smallTextHeight));
    g.setColour(juce::Colour(row.differs ? ui::palette::accent : ui::palette::text));
    const int gap = 6;
    g.drawText(row.place, gap, 0, placeWidth - gap, height, juce::Justification::centredLeft, true);
    g.drawText(row.name, placeWidth, 0, nameWidth - gap, height, juce::Justification::centredLeft, true);
    g.drawFittedText(row.status, placeWidth + nameWidth, 0, width - placeWidth - nameWidth - gap, height,
                     juce::Justification::centredLeft, 1, 0.8f);
}

void ComparisonComponent::buttonClicked(juce::Button* button)
{
    if (button == &okButton)
        endDialog(1);
}
