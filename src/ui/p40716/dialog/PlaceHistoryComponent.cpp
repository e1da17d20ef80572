/*
 * Shows the stored versions of one synth place in a list and ends the dialog with the one chosen
 * to put back. askCollection runs the query on the feed's thread and posts the result to the
 * message thread, where setVersions or setUnavailable fills the heading and list. Until then the
 * list is empty and Put Back is disabled. Each row is compared against the document's program as
 * it was when the dialog was built.
 */
#include "ui/p40716/dialog/PlaceHistoryComponent.h"

#include "app/p40716/collection/CollectionFeed.h"
#include "app/text/LocalizedText.h"
#include "ui/dialog/ListDialogLayout.h"
#include "ui/lookandfeel/Palette.h"

namespace
{
juce::String placeNumber(int programIndex)
{
    // A zero-based program index becomes a three-digit, one-based place: 0 gives "001", 41 gives
    // "042".
    return juce::String(programIndex + 1).paddedLeft('0', 3);
}
} // namespace

PlaceHistoryComponent::PlaceHistoryComponent(int programIndexToShow,
                                             p40716_data::ProgramData documentProgramNow)
    : programIndex(programIndexToShow), documentProgram(std::move(documentProgramNow))
{
    heading.setText(localizedText("PlaceHistoryReading"), juce::dontSendNotification);
    setUpLabel(heading);
    heading.setMinimumHorizontalScale(0.5f);
    addChild(heading);
    addChild(list);
    ui::list_dialog::setUpList(list, *this);
    putBackButton.setButtonText(localizedText("PlaceHistoryPutBack"));
    closeButton.setButtonText(localizedText("PlaceHistoryClose"));
    for (auto* button : {&putBackButton, &closeButton})
    {
        button->addListener(this);
        addChild(*button);
    }
    // Disabled until versions arrive and one is selected.
    putBackButton.setEnabled(false);
    setSize(560, 400);
}

PlaceHistoryComponent::~PlaceHistoryComponent()
{
    for (auto* button : {&putBackButton, &closeButton})
        button->removeListener(this);
    list.setModel(nullptr);
}

void PlaceHistoryComponent::askCollection()
{
    auto* feed = p40716_application::CollectionFeed::installed();
    if (feed == nullptr)
    {
        setUnavailable();
        return;
    }
    // Asked on the feed's thread, shown on the message thread if the dialog is still there.
    juce::Component::SafePointer<PlaceHistoryComponent> self(this);
    // Only the one-based place and a SafePointer are captured, so nothing on the feed's thread
    // touches the component itself.
    feed->ask(
        [self, place = programIndex + 1](p40716_collection::SoundCollection* store)
        {
            const bool available = store != nullptr;
            // A null store means the collection could not be opened; the query runs only when the
            // store exists.
            auto found = available ? p40716_collection::CollectionQuestions(*store).history(place)
                                   : std::vector<p40716_collection::PlaceVersion>();
            // The result is moved into a message-thread callback because labels and the list may
            // only be changed there.
            juce::MessageManager::callAsync(
                [self, available, found = std::move(found)]() mutable
                {
                    // The dialog was closed before the answer came, so the result is dropped.
                    if (self == nullptr)
                        return;
                    if (available)
                        self->setVersions(std::move(found));
                    else
                        self->setUnavailable();
                });
        });
}

void PlaceHistoryComponent::setVersions(std::vector<p40716_collection::PlaceVersion> versionsToShow)
{
    versions = std::move(versionsToShow);
    heading.setText(localizedText(versions.empty() ? "PlaceHistoryNone" : "PlaceHistoryHeading")
                        .replace("%1", placeNumber(programIndex)),
                    juce::dontSendNotification);
    // The list must learn the new row count before a row can be selected.
    list.updateContent();
    if (!versions.empty())
        list.selectRow(getNumRows() - 1);
    // Set explicitly as well, because an empty answer selects nothing and triggers no selection
    // change.
    putBackButton.setEnabled(getChosen() != nullptr);
}

void PlaceHistoryComponent::setUnavailable()
{
    // The list and Put Back are left as they are, empty and disabled when this runs before any
    // versions.
    heading.setText(localizedText("PlaceHistoryUnavailable"), juce::dontSendNotification);
}

const p40716_collection::PlaceVersion* PlaceHistoryComponent::getChosen() const
{
    const auto row = list.getSelectedRow();
    return row >= 0 && row < static_cast<int>(versions.size()) ? &versions[static_cast<size_t>(row)]
                                                               : nullptr;
}

juce::StringArray PlaceHistoryComponent::rowTexts(int row) const
{
    if (row < 0 || row >= static_cast<int>(versions.size()))
        return {};
    const auto& version = versions[static_cast<size_t>(row)];
    // A version counts as in the document when its whole program image equals the document
    // program's image.
    const bool inDocument = version.program.getImage() == documentProgram.getImage();
    // Row 0 is always labelled first, whatever its changed flag. The fourth text stays blank
    // unless the document holds that version.
    return {version.seen.formatted("%Y-%m-%d %H:%M:%S"), version.name,
            localizedText(row == 0          ? "PlaceHistoryFirst"
                          : version.changed ? "PlaceHistoryChanged"
                                            : "PlaceHistorySame"),
            inDocument ? localizedText("PlaceHistoryInDocument") : juce::String()};
}

void PlaceHistoryComponent::resized()
{
    ui::list_dialog::layOut(*this, heading, list, {&putBackButton, &closeButton});
}

int PlaceHistoryComponent::getNumRows()
{
    return static_cast<int>(versions.size());
}

void PlaceHistoryComponent::paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected)
{
    const auto texts = rowTexts(row);
    if (texts.isEmpty())
        return;
    if (selected)
        g.fillAll(juce::Colour(ui::palette::accent));
    g.setColour(juce::Colour(selected ? ui::palette::accentText : ui::palette::text));
    g.setFont(juce::Font(ui::palette::smallTextHeight));
    // Time, name, change, document: a fixed share of the width each, the name the widest.
    const int columns[] = {width * 30 / 100, width * 30 / 100, width * 15 / 100, width * 25 / 100};
    int x = 6;
    for (int i = 0; i < texts.size(); ++i)
    {
        g.drawText(texts[i], x, 0, columns[i] - 6, height, juce::Justification::centredLeft, true);
        x += columns[i];
    }
}

void PlaceHistoryComponent::selectedRowsChanged(int)
{
    putBackButton.setEnabled(getChosen() != nullptr);
}

void PlaceHistoryComponent::listBoxItemDoubleClicked(int row, const juce::MouseEvent&)
{
    // Selecting first makes getChosen report the double-clicked row.
    list.selectRow(row);
    if (getChosen() != nullptr)
        endDialog(1);
}

void PlaceHistoryComponent::buttonClicked(juce::Button* button)
{
    // Put Back ends with 1 only when a version is chosen. Close always ends with 0.
    if (button == &putBackButton && getChosen() != nullptr)
        endDialog(1);
    else if (button == &closeButton)
        endDialog(0);
}
