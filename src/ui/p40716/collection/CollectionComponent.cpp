/*
 * Shows the sound collection in a window: a search line with favourites, hidden and duplicates
 * switches, filters, a sortable table, a details pane, a near-duplicates list and a status line.
 * Every change to the search controls goes through search(), which hands a query or a view to the
 * CollectionBrowser; the browser answers through the listener callbacks, which copy its sounds
 * into shown, sort them by the table's column and restore the selection. Selection, keys, the
 * context menu and drops turn into browser calls, and dropped files are added through the
 * CollectionFeed with progress posted back to the message thread. Without an installed feed there
 * is no browser, and most actions return at once.
 */
#include "ui/p40716/collection/CollectionComponent.h"

#include "app/LastSavedFileStatus.h"
#include "app/p40716/collection/SoundsIntoLibrary.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "collection/p40716/CollectionAdder.h"
#include "collection/p40716/SoundWriter.h"
#include "data/p40716/DataCenter.h"
#include "file/FileErrorCodes.h"
#include "file/p40716/LoadedFile.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/p40716/collection/SoundNames.h"
#include "ui/programlist/ProgramListDragItem.h"

#include <algorithm>

namespace keys = p40716_preferences::keys;
using p40716_collection::SoundView;
using p40716_ui::lastNameOf;

namespace
{
// Layout sizes in pixels, shared by the constructor and resized().
constexpr int collectionMargin = 8;
constexpr int collectionRowHeight = 22;
constexpr int collectionSwitchWidth = 110;
constexpr int collectionStatusHeight = 22;

// The last occurrence is the one the table reads as the latest sighting, for the programmer and
// last-seen columns and their sorting; a sound with no occurrences gives null and then shows empty
// cells there.
const p40716_collection::Occurrence* lastOccurrenceOf(const SoundView& sound)
{
    return sound.occurrences.empty() ? nullptr : &sound.occurrences.back();
}

// Sounds read from the synth name their place through the localized synth text with %1 as the
// place; sounds read from a file show the file's name and the place, e.g. a file Bank.syx at place
// 12 gives "Bank.syx : 12".
juce::String occurrencePlaceText(const p40716_collection::Occurrence& occurrence)
{
    if (occurrence.path == p40716_collection::SoundWriter::synthPath)
        return localizedText("CollectionSynthPlace").replace("%1", juce::String(occurrence.place));
    return juce::File(occurrence.path).getFileName() + " : " + juce::String(occurrence.place);
}
} // namespace

// The browser exists only when a collection feed is installed, so the methods that can run without
// one check it for null first.
CollectionComponent::CollectionComponent(p40716_preferences::PreferencesData& preferencesToUse)
    : preferences(preferencesToUse)
{
    // The look is set on this component so the children inside draw with it too; the destructor
    // clears it again.
    setLookAndFeel(&look.get());
    if (auto* feed = p40716_application::CollectionFeed::installed())
    {
        browser = std::make_unique<p40716_application::CollectionBrowser>(*feed);
        browser->addListener(this);
    }

    searchField.setTextToShowWhenEmpty(localizedText("CollectionSearchHint"),
                                       juce::Colour(ui::palette::disabledText));
    // The component listens to the field's text changes and also to its keys, so that Down can
    // move from the field into the table.
    searchField.addListener(this);
    searchField.addKeyListener(this);
    addAndMakeVisible(searchField);
    favouritesSwitch.setButtonText(localizedText("CollectionFavourites"));
    hiddenSwitch.setButtonText(localizedText("CollectionHidden"));
    duplicatesSwitch.setButtonText(localizedText("CollectionDuplicates"));
    // Each switch reruns the search at once; the duplicates switch makes search() ask for the
    // duplicates view instead of a query.
    for (auto* button : {&favouritesSwitch, &hiddenSwitch, &duplicatesSwitch})
    {
        button->onClick = [this] { search(); };
        addAndMakeVisible(*button);
    }

    filters.onChange = [this] { search(); };
    addAndMakeVisible(filters);

    auto& header = table.getHeader();
    // Column ids, widths and smallest widths are matched by index, so the three arrays must keep
    // the same order and length.
    const std::pair<Column, const char*> columns[] = {
        {nameColumn, "CollectionColumnName"},     {programmerColumn, "CollectionColumnProgrammer"},
        {tagsColumn, "CollectionColumnTags"},     {ratingColumn, "CollectionColumnRating"},
        {placesColumn, "CollectionColumnPlaces"}, {lastSeenColumn, "CollectionColumnLastSeen"}};
    const int widths[] = {170, 120, 110, 60, 60, 130};
    // The date and time of "last seen" stay whole when the columns share a narrow table, in the
    // cells' font of either language.
    const int timeWidth = juce::Font(ui::palette::smallTextHeight).getStringWidth("2026-12-31 23:59") + 16;
    const int smallest[] = {60, 50, 40, 40, 40, juce::jmax(112, timeWidth)};
    for (size_t i = 0; i < std::size(columns); ++i)
        header.addColumn(localizedText(columns[i].second), columns[i].first, widths[i], smallest[i], -1,
                         juce::TableHeaderComponent::defaultFlags);
    // A stored layout is applied only after the columns exist, so it can set their order and
    // widths; with nothing stored the widths above stay.
    const auto storedColumns = preferences.getString(keys::collectionColumns, {});
    if (storedColumns.isNotEmpty())
        header.restoreFromString(storedColumns);
    // resized() refits the stretched columns to the visible width after each layout.
    header.setStretchToFitActive(true);
    table.setModel(this);
    table.setRowHeight(collectionRowHeight);
    table.setMultipleSelectionEnabled(true);
    // The columns share the table's width: no sideways scrolling.
    table.getViewport()->setScrollBarsShown(true, false);
    // The scroll bar stays when every sound fits: a bar that came and went with the number of
    // sounds made the list lay itself out afresh (about 10 ms) at each such answer to a key.
    table.getVerticalScrollBar().setAutoHide(false);
    addAndMakeVisible(table);
    // Deselecting first makes the table report -1, which selectedRowsChanged ignores, so the near
    // duplicate's id is the last one sent to the browser and its details are the ones shown.
    nearDuplicates.onChoose = [this](const juce::String& soundId)
    {
        table.deselectAllRows();
        if (browser != nullptr)
            browser->choose(soundId);
    };
    // Added hidden: soundsChanged shows it only in the duplicates view.
    addChildComponent(nearDuplicates);

    // A text editor colours its text as it is inserted: the colours are set before any text.
    for (auto* editor : {&searchField, &details})
    {
        editor->setColour(juce::TextEditor::textColourId, juce::Colour(ui::palette::text));
        editor->setColour(juce::TextEditor::backgroundColourId, juce::Colour(ui::palette::field));
        editor->setColour(juce::TextEditor::outlineColourId, juce::Colour(ui::palette::fieldOutline));
    }
    // The details pane is for reading only, with no caret, and shows a hint until a sound is
    // chosen.
    details.setMultiLine(true);
    details.setReadOnly(true);
    details.setCaretVisible(false);
    details.setText(localizedText("CollectionDetailsHint"), false);
    addAndMakeVisible(details);
    addAndMakeVisible(status);
    cancelAddButton.setButtonText(localizedText("CommonCancel"));
    // The flag belongs to the add in progress; before any add it is null and the click does
    // nothing.
    cancelAddButton.onClick = [this]
    {
        if (addCancelled != nullptr)
            addCancelled->store(true);
    };
    addChildComponent(cancelAddButton);

    // The size is set before the early return, so the window keeps its size even when the
    // collection is unavailable.
    setSize(780, 520);
    if (browser == nullptr)
    {
        status.setText(localizedText("CollectionUnavailable"), juce::dontSendNotification);
        return;
    }
    // The last search comes back with the window.
    searchField.setText(preferences.getString(keys::collectionLastSearch, {}), juce::dontSendNotification);
    // The text was set without notification, so this call is the only search the constructor
    // starts.
    search();
}

// Saves the search text and the column layout, then detaches from the browser, the search field
// and the table, so none of them calls back into a component being destroyed.
CollectionComponent::~CollectionComponent()
{
    preferences.setString(keys::collectionLastSearch, searchField.getText());
    preferences.setString(keys::collectionColumns, table.getHeader().toString());
    if (browser != nullptr)
        browser->removeListener(this);
    searchField.removeKeyListener(this);
    table.setModel(nullptr);
    setLookAndFeel(nullptr);
}

void CollectionComponent::focusSearch()
{
    searchField.grabKeyboardFocus();
}

// The duplicates switch takes precedence: text, favourites, filters and the hidden switch then
// play no part. Otherwise the query starts from the browser's current one, so fields not set here
// keep their values, and the view is switched only when it is not already search. The status says
// searching until soundsChanged puts the count there.
void CollectionComponent::search()
{
    if (browser == nullptr)
        return;
    if (duplicatesSwitch.getToggleState())
    {
        browser->setView(p40716_application::CollectionBrowser::View::duplicates);
    }
    else
    {
        auto query = browser->getQuery();
        query.text = searchField.getText().trim();
        query.favouritesOnly = favouritesSwitch.getToggleState();
        filters.applyTo(query);
        query.withHidden = hiddenSwitch.getToggleState();
        if (browser->getView() != p40716_application::CollectionBrowser::View::search)
            browser->setView(p40716_application::CollectionBrowser::View::search);
        browser->setQuery(query);
    }
    status.setText(localizedText("CollectionSearching"), juce::dontSendNotification);
}

// New text drops the report of the last add from the status line before searching again.
void CollectionComponent::textEditorTextChanged(juce::TextEditor&)
{
    lastAdd.clear();
    search();
}

// Called by the browser when its list is replaced. The selected ids are read before shown changes,
// because selectedSounds reads rows of the old list. The near-duplicates list is shown or hidden
// to match the view, with a new layout only when its visibility changes.
void CollectionComponent::soundsChanged()
{
    const auto keep = selectedSounds();
    shown = browser->getSounds();
    filters.setTags(browser->getTags());
    const bool duplicatesView = browser->getView() == p40716_application::CollectionBrowser::View::duplicates;
    nearDuplicates.setPairs(browser->getNearDuplicates());
    if (nearDuplicates.isVisible() != duplicatesView)
    {
        nearDuplicates.setVisible(duplicatesView);
        resized();
    }
    // The browser's order is replaced by the table's chosen sort column again.
    sortOrderChanged(sortColumn, sortForwards);
    // The same sounds stay selected when a decision changed the list.
    juce::SparseSet<int> rows;
    // Rows are found again by id: a sound selected at row 3 that now sits at row 0 stays selected.
    // The rows are set without notification, so the browser is not asked to choose again.
    for (int row = 0; row < static_cast<int>(shown.size()); ++row)
        if (keep.contains(shown[static_cast<size_t>(row)].id))
            rows.addRange({row, row + 1});
    table.setSelectedRows(rows, juce::dontSendNotification);
    showCount();
}

void CollectionComponent::sourceFoldersChanged()
{
    filters.setSourceFolders(browser->getSourceFolders());
}

// A list of pageSize sounds or more outside the duplicates view is taken as possibly cut short and
// reported as the first N sounds; exactly one sound takes the singular text. A report of the last
// add follows the count after a separator.
void CollectionComponent::showCount()
{
    const bool pageFull = browser != nullptr && !duplicatesSwitch.getToggleState() &&
                          static_cast<int>(shown.size()) >= p40716_application::CollectionBrowser::pageSize;
    auto text = localizedText(pageFull            ? "CollectionFirstSounds"
                              : shown.size() == 1 ? "CollectionOneSound"
                                                  : "CollectionSounds")
                    .replace("%1", juce::String(static_cast<int>(shown.size())));
    if (lastAdd.isNotEmpty())
        text << juce::String(juce::CharPointer_UTF8("  \xe2\x80\x94  ")) << lastAdd;
    status.setText(text, juce::dontSendNotification);
}

// Builds the details from the chosen sound: its names, its tags and note only when present, each
// sighting with date, place and name, then the similar sounds with how many bytes differ, with its
// own text for one byte.
void CollectionComponent::detailsChanged()
{
    const auto& chosen = browser->getDetails();
    juce::String text;
    text << localizedText("CollectionDetailsNames") << " " << chosen.sound.names.joinIntoString(", ") << "\n";
    if (chosen.sound.tags.size() > 0)
        text << localizedText("CollectionDetailsTags") << " " << chosen.sound.tags.joinIntoString(", ")
             << "\n";
    if (chosen.sound.note.isNotEmpty())
        text << localizedText("CollectionDetailsNote") << " " << chosen.sound.note << "\n";
    text << "\n" << localizedText("CollectionDetailsSeen") << "\n";
    for (const auto& occurrence : chosen.sound.occurrences)
        text << "  " << occurrence.seen.formatted("%Y-%m-%d") << "  " << occurrencePlaceText(occurrence)
             << "  " << occurrence.name << "\n";
    text << "\n" << localizedText("CollectionDetailsSimilar") << "\n";
    for (const auto& similar : chosen.similar)
        text << "  " << lastNameOf(similar.sound) << "  ("
             << (similar.differingBytes == 1 ? localizedText("CollectionDetailsOneByte")
                                             : localizedText("CollectionDetailsBytes")
                                                   .replace("%1", juce::String(similar.differingBytes)))
             << ")\n";
    details.setText(text, false);
}

// Ids come in the row order of shown, so they follow the table's current sort.
juce::StringArray CollectionComponent::selectedSounds() const
{
    juce::StringArray ids;
    for (int row = 0; row < static_cast<int>(shown.size()); ++row)
        if (table.isRowSelected(row))
            ids.add(shown[static_cast<size_t>(row)].id);
    return ids;
}

// Rows outside shown give empty text. A favourite's name starts with a marker; a rating of 3 gives
// "***" and 0 gives nothing; places counts the occurrences.
juce::String CollectionComponent::cellText(int row, int column) const
{
    if (row < 0 || row >= static_cast<int>(shown.size()))
        return {};
    const auto& sound = shown[static_cast<size_t>(row)];
    const auto* last = lastOccurrenceOf(sound);
    switch (column)
    {
    case nameColumn:
        return (sound.favourite ? juce::String(juce::CharPointer_UTF8("\xe2\x98\x85 ")) : juce::String()) +
               lastNameOf(sound);
    case programmerColumn:
        return last != nullptr ? last->programmer : juce::String();
    case tagsColumn:
        return sound.tags.joinIntoString(", ");
    case ratingColumn:
        return sound.rating > 0 ? juce::String::repeatedString("*", sound.rating) : juce::String();
    case placesColumn:
        return juce::String(static_cast<int>(sound.occurrences.size()));
    case lastSeenColumn:
        return last != nullptr ? last->seen.formatted("%Y-%m-%d %H:%M") : juce::String();
    default:
        return {};
    }
}

void CollectionComponent::resized()
{
    // The top row is cut from the right: duplicates at the far right, then hidden, then
    // favourites, and the search field takes the rest less a margin.
    auto area = getLocalBounds().reduced(collectionMargin);
    auto top = area.removeFromTop(collectionRowHeight + 4);
    for (auto* button : {&duplicatesSwitch, &hiddenSwitch, &favouritesSwitch})
        button->setBounds(top.removeFromRight(collectionSwitchWidth));
    searchField.setBounds(top.withTrimmedRight(collectionMargin));
    area.removeFromTop(collectionMargin / 2);
    filters.setBounds(area.removeFromTop(collectionRowHeight + 2));
    area.removeFromTop(collectionMargin);
    // The status line keeps a 90-pixel place for the cancel button even while the button is
    // hidden.
    auto bottom = area.removeFromBottom(collectionStatusHeight);
    cancelAddButton.setBounds(bottom.removeFromRight(90));
    status.setBounds(bottom);
    area.removeFromBottom(collectionMargin / 2);
    // The details pane takes a third of the width but never less than 220 pixels: at 600 wide it
    // gets 220, at 900 wide 300.
    details.setBounds(area.removeFromRight(juce::jmax(220, area.getWidth() / 3)));
    area.removeFromRight(collectionMargin);
    // The duplicates view shares the table's place with the near duplicates below it.
    if (nearDuplicates.isVisible())
    {
        // The near duplicates take two fifths of the remaining height, e.g. 120 of 300 pixels.
        nearDuplicates.setBounds(area.removeFromBottom(area.getHeight() * 2 / 5));
        area.removeFromBottom(collectionMargin / 2);
    }
    table.setBounds(area);
    // The columns are refitted to the width inside the scroll bar only after the table has its new
    // bounds.
    table.getHeader().resizeAllColumnsToFit(table.getVisibleContentWidth());
}

void CollectionComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(ui::palette::page));
}

// Key listener on the search field: Down moves the focus into the table and selects the first row
// if none is selected, but only when there are rows; every other key is left to the field.
bool CollectionComponent::keyPressed(const juce::KeyPress& key, juce::Component* origin)
{
    if (origin != &searchField || key.getKeyCode() != juce::KeyPress::downKey || getNumRows() == 0)
        return false;
    table.grabKeyboardFocus();
    if (table.getNumSelectedRows() == 0)
        table.selectRow(0);
    return true;
}

// Shortcuts for the table: they are off while the search field or anything inside it has focus and
// while a modifier is held, so typing and menu keys pass through. F toggles the favourite mark.
bool CollectionComponent::keyPressed(const juce::KeyPress& key)
{
    if (searchField.hasKeyboardFocus(true) || key.getModifiers().isAnyModifierKeyDown())
        return false;
    if (key.getTextCharacter() == 'f' || key.getTextCharacter() == 'F')
    {
        toggleFavourite();
        return true;
    }
    // 1 to 9 toggle the collection's first nine tags on the chosen sounds.
    const int digit = static_cast<int>(key.getTextCharacter()) - '0';
    // A key other than 1 to 9 gives a value outside that range and is passed on; pressing 3
    // toggles the third tag and needs at least three tags and a selection.
    if (browser != nullptr && digit >= 1 && digit <= 9 && digit <= browser->getTags().size() &&
        !selectedSounds().isEmpty())
    {
        browser->toggleTag(selectedSounds(), browser->getTags()[digit - 1]);
        return true;
    }
    return false;
}

// If every selected sound is already a favourite the mark is removed from all of them, otherwise
// all of them get it: with two selected of which one is a favourite, both become favourites.
void CollectionComponent::toggleFavourite()
{
    const auto ids = selectedSounds();
    if (browser == nullptr || ids.isEmpty())
        return;
    bool allFavourite = true;
    for (int row = 0; row < static_cast<int>(shown.size()); ++row)
        if (table.isRowSelected(row))
            allFavourite = allFavourite && shown[static_cast<size_t>(row)].favourite;
    browser->setFavourite(ids, !allFavourite);
}

int CollectionComponent::getNumRows()
{
    return static_cast<int>(shown.size());
}

// Selected rows take the accent colour, the others the field colour.
void CollectionComponent::paintRowBackground(juce::Graphics& g, int, int, int, bool selected)
{
    g.fillAll(juce::Colour(selected ? ui::palette::accent : ui::palette::field));
}

// Tags are drawn as labels only when the browser can give their colours; otherwise, and in every
// other column, the cell text is drawn with a 4-pixel inset on each side and an ellipsis when cut.
void CollectionComponent::paintCell(juce::Graphics& g, int row, int column, int width, int height,
                                    bool selected)
{
    g.setColour(juce::Colour(selected ? ui::palette::accentText : ui::palette::text));
    g.setFont(juce::Font(ui::palette::smallTextHeight));
    if (column == tagsColumn && browser != nullptr && row >= 0 && row < static_cast<int>(shown.size()))
    {
        paintTags(g, shown[static_cast<size_t>(row)].tags, width, height, selected);
        return;
    }
    g.drawText(cellText(row, column), 4, 0, width - 8, height, juce::Justification::centredLeft, true);
}

// Coloured tags get 10 pixels of padding around the text, and each label is followed by a 6-pixel
// gap.
void CollectionComponent::paintTags(juce::Graphics& g, const juce::StringArray& tags, int width, int height,
                                    bool selected)
{
    // Each tag a label of its own: on its colour when it has one, as plain text otherwise.
    const auto& colours = browser->getTagColours();
    const auto font = g.getCurrentFont();
    float x = 4.0f;
    for (const auto& tag : tags)
    {
        const float textWidth = font.getStringWidthFloat(tag);
        const auto found = colours.find(tag);
        const bool coloured = found != colours.end();
        const float boxWidth = textWidth + (coloured ? 10.0f : 0.0f);
        // A tag that would pass the cell's right inset is not drawn: a continuation mark goes in
        // its place and the rest are skipped. In a 100-pixel cell a label must end by 96.
        if (x + boxWidth > static_cast<float>(width - 4))
        {
            g.drawText(juce::String(juce::CharPointer_UTF8("\xe2\x80\xa6")),
                       juce::Rectangle<float>(x, 0.0f, 12.0f, static_cast<float>(height)),
                       juce::Justification::centredLeft, false);
            return;
        }
        const juce::Rectangle<float> box(x, 3.0f, boxWidth, static_cast<float>(height - 6));
        if (coloured)
        {
            const juce::Colour colour(found->second);
            g.setColour(colour);
            g.fillRoundedRectangle(box, 4.0f);
            // Every colour offered is light enough for black text (a contrast of 5:1 at least).
            g.setColour(juce::Colours::black);
            g.drawText(tag, box, juce::Justification::centred, false);
        }
        else
        {
            g.setColour(juce::Colour(selected ? ui::palette::accentText : ui::palette::text));
            g.drawText(tag, box, juce::Justification::centredLeft, false);
        }
        x += boxWidth + 6.0f;
    }
}

// The row last clicked or moved to is the one whose details the browser shows; -1 and rows outside
// shown are ignored.
void CollectionComponent::selectedRowsChanged(int lastRowSelected)
{
    if (browser != nullptr && lastRowSelected >= 0 && lastRowSelected < static_cast<int>(shown.size()))
        browser->choose(shown[static_cast<size_t>(lastRowSelected)].id);
}

// Only the popup-menu click acts here. A right click on an unselected row selects that row alone,
// so the menu acts on it; a click inside the selection keeps it whole. The deletion check drops
// the menu's answer if the component is gone by then.
void CollectionComponent::cellClicked(int row, int, const juce::MouseEvent& event)
{
    if (!event.mods.isPopupMenu())
        return;
    if (!table.isRowSelected(row))
        table.selectRow(row);
    makeSoundMenu().showMenuAsync(juce::PopupMenu::Options().withDeletionCheck(*this));
}

// Column 0 means no sort column, so the browser's order stays. The sort is stable, so sounds that
// compare equal keep the browser's order.
void CollectionComponent::sortOrderChanged(int column, bool forwards)
{
    sortColumn = column;
    sortForwards = forwards;
    if (column != 0)
        std::stable_sort(shown.begin(), shown.end(),
                         [this, column, forwards](const SoundView& a, const SoundView& b)
                         {
                             juce::String left, right;
                             // Places, rating and last seen compare as numbers; a sound never seen
                             // counts as time 0 and so comes first when sorting forwards.
                             if (column == placesColumn)
                                 return forwards ? a.occurrences.size() < b.occurrences.size()
                                                 : a.occurrences.size() > b.occurrences.size();
                             if (column == ratingColumn)
                                 return forwards ? a.rating < b.rating : a.rating > b.rating;
                             if (column == lastSeenColumn)
                             {
                                 const auto* la = lastOccurrenceOf(a);
                                 const auto* lb = lastOccurrenceOf(b);
                                 const auto ta = la != nullptr ? la->seen.toMilliseconds() : 0;
                                 const auto tb = lb != nullptr ? lb->seen.toMilliseconds() : 0;
                                 return forwards ? ta < tb : ta > tb;
                             }
                             juce::ignoreUnused(this);
                             // The programmer column falls to this last branch and compares the
                             // latest sighting's programmer; all three text columns compare
                             // naturally, so "Pad 2" comes before "Pad 10".
                             left = column == nameColumn             ? lastNameOf(a)
                                    : column == tagsColumn           ? a.tags.joinIntoString(",")
                                    : lastOccurrenceOf(a) != nullptr ? lastOccurrenceOf(a)->programmer
                                                                     : juce::String();
                             right = column == nameColumn             ? lastNameOf(b)
                                     : column == tagsColumn           ? b.tags.joinIntoString(",")
                                     : lastOccurrenceOf(b) != nullptr ? lastOccurrenceOf(b)->programmer
                                                                      : juce::String();
                             const int order = left.compareNatural(right);
                             return forwards ? order < 0 : order > 0;
                         });
    // The table is told its rows changed, since shown was re-sorted in place.
    table.updateContent();
    table.repaint();
}

void CollectionComponent::returnKeyPressed(int)
{
    putChosenIntoLibrary();
}

// Puts the selected sounds into the library at the first selected program place; with no sound or
// no program selected nothing happens.
void CollectionComponent::putChosenIntoLibrary()
{
    const auto ids = selectedSounds();
    const auto& selection = *ui::SelectedProgramStatus::getInstance();
    if (browser == nullptr || ids.isEmpty() || selection.getSelectedCount() == 0)
        return;
    browser->putIntoPlaces(ids, selection.getSelected(0));
}

// Delete hides the selected sounds; with the hidden switch on, where hidden sounds are listed, it
// shows them again.
void CollectionComponent::deleteKeyPressed(int)
{
    if (browser != nullptr && !selectedSounds().isEmpty())
        browser->setHidden(selectedSounds(), !hiddenSwitch.getToggleState());
}

// The rows passed in are not used: the description carries the ids of all selected sounds.
juce::var CollectionComponent::getDragSourceDescription(const juce::SparseSet<int>&)
{
    return p40716_application::soundsDragDescription(selectedSounds());
}

// Only drags from the library's program list are taken.
bool CollectionComponent::isInterestedInDragSource(const SourceDetails& dragged)
{
    const auto item = ui::ProgramListDragItem::parse(dragged.description);
    return browser != nullptr && item.valid && item.name == ui::ProgramListDragItem::libraryListName;
}

// Library places outside the program range are dropped before the programs are read. The programs
// are added under the path of the last saved file, or the untitled name when there is none, and
// the browser then refreshes.
void CollectionComponent::itemDropped(const SourceDetails& dragged)
{
    auto* feed = p40716_application::CollectionFeed::installed();
    const auto item = ui::ProgramListDragItem::parse(dragged.description);
    if (feed == nullptr || browser == nullptr || !item.valid)
        return;
    std::vector<int> places;
    for (const auto index : item.indices)
        if (index >= 0 && index < p40716_data::LibraryData::numPrograms)
            places.push_back(index);
    auto programs = p40716_file::contentsOf(p40716_data::DeviceMemoryItems::programList(std::move(places)),
                                            p40716_data::DataCenter::getInstance()->library());
    const auto& saved = *application::LastSavedFileStatus::getInstance();
    const auto name =
        saved.hasFile() ? saved.getFile().getFullPathName() : localizedText("CommonUntitledFileName");
    feed->addFromDocument(std::move(programs), name);
    browser->refresh();
}

// Accepted when at least one path is a folder or a file that holds programs; filesDropped then
// passes all of the paths on, not only those.
bool CollectionComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    if (browser == nullptr)
        return false;
    for (const auto& path : files)
        if (juce::File(path).isDirectory() ||
            p40716_collection::CollectionAdder::holdsPrograms(juce::File(path)))
            return true;
    return false;
}

void CollectionComponent::filesDropped(const juce::StringArray& files, int, int)
{
    juce::Array<juce::File> paths;
    for (const auto& path : files)
        paths.add(juce::File(path));
    addPaths(paths);
}

// Starts an add of files and folders. Each add gets a cancel flag of its own, which the cancel
// button sets and the progress callback reads.
void CollectionComponent::addPaths(const juce::Array<juce::File>& paths)
{
    auto* feed = p40716_application::CollectionFeed::installed();
    if (feed == nullptr || paths.isEmpty())
        return;
    status.setText(localizedText("CollectionAdding"), juce::dontSendNotification);
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    addCancelled = cancelled;
    cancelAddButton.setVisible(true);
    // The work and its callbacks hold only a SafePointer, and every posted callback checks it,
    // since the window can close while files are still being added.
    juce::Component::SafePointer<CollectionComponent> self(this);
    // The add runs inside the feed's ask with the store; its progress and its result reach the
    // component through MessageManager::callAsync.
    feed->ask(
        [self, paths, cancelled](p40716_collection::SoundCollection* store)
        {
            if (store == nullptr)
                return;
            // The count reaches the window every 25 files.
            const auto progress = [self, cancelled](int done, int total)
            {
                if (done % 25 == 0)
                    juce::MessageManager::callAsync(
                        [self, done, total]
                        {
                            if (self != nullptr)
                                self->status.setText(localizedText("CollectionAddingCount")
                                                         .replace("%1", juce::String(done))
                                                         .replace("%2", juce::String(total)),
                                                     juce::dontSendNotification);
                        });
                return !cancelled->load();
            };
            auto report = p40716_collection::CollectionAdder(*store).add(paths, progress);
            juce::MessageManager::callAsync(
                [self, report = std::move(report)]
                {
                    if (self == nullptr)
                        return;
                    // %1 to %4 are the files read, the new sounds, the unchanged and the skipped
                    // count; the stopped text is used when report.stopped is set.
                    auto text = localizedText(report.stopped ? "CollectionAddStopped" : "CollectionAdded")
                                    .replace("%1", juce::String(report.files))
                                    .replace("%2", juce::String(report.counts.newSounds))
                                    .replace("%3", juce::String(report.unchanged))
                                    .replace("%4", juce::String(static_cast<int>(report.skipped.size())));
                    juce::StringArray skipped;
                    for (const auto& skip : report.skipped)
                        skipped.add(skip.file.getFullPathName() + ": " +
                                    localizedText(file::readErrorKey(skip.readError)));
                    // lastAdd keeps the report so that showCount appends it after each count,
                    // until the search text changes.
                    self->lastAdd = text;
                    self->status.setText(text, juce::dontSendNotification);
                    // What was skipped, and why: in the pane beside the list, and when the
                    // pointer rests on the line.
                    self->status.setTooltip(skipped.joinIntoString("\n"));
                    // The details pane is replaced only when something was skipped; otherwise it
                    // keeps what it showed.
                    if (!skipped.isEmpty())
                        self->details.setText(localizedText("CollectionSkippedHeading") + "\n" +
                                                  skipped.joinIntoString("\n"),
                                              false);
                    self->cancelAddButton.setVisible(false);
                    if (self->browser != nullptr)
                        self->browser->refresh();
                });
        });
}
