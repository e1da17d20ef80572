/*
 * Shows comparison rows as a three-column list under a heading strip, with a summary label above
 * and an OK button below. Headings and rows are both drawn by drawComparisonColumns, so a heading
 * always lines up with its column. The component is its own list model and supplies per-row
 * tooltips, and the rows are fixed at construction.
 */
#include "ui/p40716/dialog/ComparisonComponent.h"

#include "app/text/LocalizedText.h"
#include "ui/dialog/ListDialogLayout.h"
#include "ui/lookandfeel/Palette.h"

namespace
{
// Place and name columns are fixed widths in pixels. The status column takes whatever is left.
constexpr int placeWidth = 120;
constexpr int nameWidth = 190;
constexpr int headingHeight = 22;
constexpr int columnGap = 6;

// Draws three texts at the columns' places: the place, the document's name, the status.
void drawComparisonColumns(juce::Graphics& g, const juce::StringArray& texts, int width, int height)
{
    // The place starts 6 pixels in. Each column leaves a 6-pixel gap before the next. With width
    // 600 the status is drawn from x 310 for 284 pixels, ending at 594.
    g.drawText(texts[0], columnGap, 0, placeWidth - columnGap, height, juce::Justification::centredLeft,
               true);
    g.drawText(texts[1], placeWidth, 0, nameWidth - columnGap, height, juce::Justification::centredLeft,
               true);
    g.drawText(texts[2], placeWidth + nameWidth, 0, width - placeWidth - nameWidth - columnGap, height,
               juce::Justification::centredLeft, true);
}
} // namespace

class ComparisonComponent::Headings : public juce::Component
{
public:
    explicit Headings(juce::StringArray textsToShow) : texts(std::move(textsToShow))
    {
        // Only the 22-pixel height is kept. The list box stretches its header to its own width.
        setSize(100, headingHeight);
    }

    void paint(juce::Graphics& g) override
    {
        g.fillAll(juce::Colour(ui::palette::graphite));
        g.setColour(juce::Colour(ui::palette::graphiteText));
        g.setFont(juce::Font(ui::palette::smallTextHeight, juce::Font::bold));
        // Bold graphite-coloured strip with texts in the same order as each row's place, name and
        // status.
        drawComparisonColumns(g, texts, getWidth(), getHeight());
    }

private:
    const juce::StringArray texts;
};

juce::StringArray ComparisonComponent::getColumnHeadings() const
{
    // The order must match the order of the texts passed to drawComparisonColumns in
    // paintListBoxItem.
    return {localizedText("ComparisonColumnPlace"), localizedText("ComparisonColumnDocument"),
            localizedText("ComparisonColumnDevice")};
}

ComparisonComponent::ComparisonComponent(std::vector<p40716_application::ComparisonRow> rowsToShow,
                                         const juce::String& summaryText)
    : rows(std::move(rowsToShow))
{
    summary.setText(summaryText, juce::dontSendNotification);
    setUpLabel(summary);
    addChild(summary);

    addChild(list);
    ui::list_dialog::setUpList(list, *this);
    list.setHeaderComponent(std::make_unique<Headings>(getColumnHeadings()));

    okButton.setButtonText(localizedText("CommonOK"));
    okButton.addListener(this);
    addChild(okButton);

    setSize(640, 480);
}

ComparisonComponent::~ComparisonComponent()
{
    okButton.removeListener(this);
    // Detaches the list from this model before the rows and the list are destroyed.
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
    // Rows the list box asks for beyond the model are left unpainted.
    if (rowNumber < 0 || rowNumber >= getNumRows())
        return;
    const auto& row = rows[static_cast<size_t>(rowNumber)];
    if (selected)
        g.fillAll(juce::Colour(ui::palette::buttonFace));
    g.setFont(juce::Font(ui::palette::smallTextHeight));
    // The text colour depends only on whether the row differs. Selection changes just the
    // background.
    g.setColour(juce::Colour(row.differs ? ui::palette::accent : ui::palette::text));
    // A status too long for its column ends in an ellipsis, never squeezed.
    drawComparisonColumns(g, {row.place, row.name, row.status}, width, height);
}

juce::String ComparisonComponent::getTooltipForRow(int rowNumber)
{
    if (rowNumber < 0 || rowNumber >= getNumRows())
        return {};
    const auto& row = rows[static_cast<size_t>(rowNumber)];
    // The three texts joined by two spaces, so a status cut off by the column can be read in full.
    return row.place + "  " + row.name + "  " + row.status;
}

void ComparisonComponent::buttonClicked(juce::Button* button)
{
    // OK is the only button and always ends with 1.
    if (button == &okButton)
        endDialog(1);
}
