/*
 * Lists backup entries in a list box and ends the dialog with the chosen one. The component is its
 * own list model and button listener. Open is enabled only while a row is selected, and both Open
 * and a double click end with 1 only when getChosen finds an entry. The entries are fixed at
 * construction and never change.
 */
#include "ui/p40716/dialog/BackupChooserComponent.h"

#include "app/text/LocalizedText.h"
#include "ui/dialog/ListDialogLayout.h"
#include "ui/lookandfeel/Palette.h"

BackupChooserComponent::BackupChooserComponent(std::vector<p40716_application::BackupEntry> entriesToList,
                                               const juce::File& folder)
    : entries(std::move(entriesToList))
{
    // The empty and non-empty cases use different keys, and both have %1 replaced by the folder's
    // full path.
    heading.setText(localizedText(entries.empty() ? "OpenBackupDialogNone" : "OpenBackupDialogHeading")
                        .replace("%1", folder.getFullPathName()),
                    juce::dontSendNotification);
    setUpLabel(heading);
    heading.setMinimumHorizontalScale(0.5f);
    addChild(heading);

    addChild(list);
    ui::list_dialog::setUpList(list, *this);

    openButton.setButtonText(localizedText("OpenBackupDialogOpen"));
    cancelButton.setButtonText(localizedText("CommonCancel"));
    for (auto* button : {&openButton, &cancelButton})
    {
        button->addListener(this);
        addChild(*button);
    }
    // The first row is selected so Open can be pressed straight away. With no entries, nothing is
    // selected and Open stays disabled.
    if (!entries.empty())
        list.selectRow(0);
    openButton.setEnabled(!entries.empty());

    setSize(520, 400);
}

BackupChooserComponent::~BackupChooserComponent()
{
    for (auto* button : {&openButton, &cancelButton})
        button->removeListener(this);
    // The list's model is this component, so it is detached before the entries and list are
    // destroyed.
    list.setModel(nullptr);
}

const p40716_application::BackupEntry* BackupChooserComponent::getChosen() const
{
    const auto row = list.getSelectedRow();
    // A selected row of -1, meaning none, or any index past the end gives nullptr.
    return row >= 0 && row < static_cast<int>(entries.size()) ? &entries[static_cast<size_t>(row)] : nullptr;
}

juce::String BackupChooserComponent::timeText(const juce::Time& time)
{
    // Year-month-day with 24-hour time, in the local time zone as juce::Time formats it.
    return time.formatted("%Y-%m-%d %H:%M:%S");
}

void BackupChooserComponent::resized()
{
    ui::list_dialog::layOut(*this, heading, list, {&openButton, &cancelButton});
}

int BackupChooserComponent::getNumRows()
{
    return static_cast<int>(entries.size());
}

void BackupChooserComponent::paintListBoxItem(int row, juce::Graphics& g, int width, int height,
                                              bool selected)
{
    // The list box can ask to paint rows beyond the model, for example to fill empty space, so
    // those rows are skipped.
    if (row < 0 || row >= getNumRows())
        return;
    const auto& entry = entries[static_cast<size_t>(row)];
    if (selected)
        g.fillAll(juce::Colour(ui::palette::accent));
    g.setColour(juce::Colour(selected ? ui::palette::accentText : ui::palette::text));
    g.setFont(juce::Font(ui::palette::smallTextHeight));
    constexpr int timeWidth = 170;
    // The time takes a fixed 170-pixel column from x 6. The description starts 12 pixels after it
    // and stops 6 pixels short of the right edge. At width 500 it spans 182 to 494.
    g.drawText(timeText(entry.time), 6, 0, timeWidth, height, juce::Justification::centredLeft, true);
    g.drawText(entry.what, timeWidth + 12, 0, width - timeWidth - 18, height,
               juce::Justification::centredLeft, true);
}

void BackupChooserComponent::selectedRowsChanged(int)
{
    openButton.setEnabled(getChosen() != nullptr);
}

void BackupChooserComponent::listBoxItemDoubleClicked(int row, const juce::MouseEvent&)
{
    // Selecting first makes getChosen report the row that was double-clicked.
    list.selectRow(row);
    if (getChosen() != nullptr)
        endDialog(1);
}

void BackupChooserComponent::buttonClicked(juce::Button* button)
{
    // Open without a chosen entry does nothing. Cancel always ends with 0.
    if (button == &openButton && getChosen() != nullptr)
        endDialog(1);
    else if (button == &cancelButton)
        endDialog(0);
}
