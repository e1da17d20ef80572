// The menu of the collection window's selected sounds: put into the library, a new library of
// them, favourite, hidden, rating, tags (added, taken off, coloured, renamed or deleted
// everywhere) and a note.
#include "ui/p40716/collection/CollectionComponent.h"

#include "app/p40716/command/DocumentCommands.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "ui/dialog/AlertDialog.h"
#include "ui/dialog/TextQuestionComponent.h"

namespace
{
// The colours a tag can have, with their names' text keys.
constexpr std::pair<juce::uint32, const char*> tagColourChoices[] = {
    {0xffd9534f, "CollectionColourRed"},    {0xffef9a3c, "CollectionColourOrange"},
    {0xffe3cc3f, "CollectionColourYellow"}, {0xff5cb85c, "CollectionColourGreen"},
    {0xff4a90d9, "CollectionColourBlue"},   {0xff9b6bc8, "CollectionColourPurple"},
    {0xff9aa5a8, "CollectionColourGrey"}};
} // namespace

// The menu is built from scratch on each call. Most actions call selectedSounds() again when they
// run, so they act on the selection at that moment. The note item is the exception: it captures
// the first id when the menu is built. No browser or an empty selection gives an empty menu.
juce::PopupMenu CollectionComponent::makeSoundMenu()
{
    juce::PopupMenu menu;
    const auto ids = selectedSounds();
    if (browser == nullptr || ids.isEmpty())
        return menu;
    // Enabled only while the library has selected programs, since the sounds go in from the
    // selected program on.
    menu.addItem(localizedText("CollectionMenuPutIntoLibrary"),
                 ui::SelectedProgramStatus::getInstance()->getSelectedCount() > 0, false,
                 [this] { putChosenIntoLibrary(); });
    menu.addItem(localizedText("CollectionMenuNewLibrary"), [this] { newLibraryFromSelection(); });
    menu.addSeparator();
    menu.addItem(localizedText("CollectionMenuFavourite"), [this] { toggleFavourite(); });
    // The label follows the hidden switch, and the action is the same one that the Delete key
    // runs.
    menu.addItem(localizedText(hiddenSwitch.getToggleState() ? "CollectionMenuShow" : "CollectionMenuHide"),
                 [this] { deleteKeyPressed(0); });
    juce::PopupMenu rating;
    // Six items: 0 clears the rating, and 1 to 5 show that many stars.
    for (int stars = 0; stars <= 5; ++stars)
        rating.addItem(stars == 0 ? localizedText("CollectionMenuNoRating")
                                  : juce::String::repeatedString("*", stars),
                       [this, stars] { browser->setRating(selectedSounds(), stars); });
    menu.addSubMenu(localizedText("CollectionMenuRating"), rating);
    menu.addSeparator();
    menu.addItem(localizedText("CollectionMenuAddTag"),
                 [this]
                 {
                     // A cancelled, blank or whitespace-only answer does nothing; otherwise the
                     // trimmed text is toggled on every selected sound.
                     if (const auto tag = askText(localizedText("CollectionMenuAddTag"), {});
                         tag && tag->trim().isNotEmpty())
                         browser->toggleTag(selectedSounds(), tag->trim());
                 });
    // The tags of all selected rows, each listed once through mergeArray; the submenu is disabled
    // when none of them has a tag.
    juce::StringArray tags;
    for (int row = 0; row < static_cast<int>(shown.size()); ++row)
        if (table.isRowSelected(row))
            tags.mergeArray(shown[static_cast<size_t>(row)].tags);
    juce::PopupMenu untag;
    for (const auto& tag : tags)
        untag.addItem(tag, [this, tag] { browser->toggleTag(selectedSounds(), tag); });
    menu.addSubMenu(localizedText("CollectionMenuTags"), untag, !tags.isEmpty());
    // Every tag of the collection, renamed or deleted on all its sounds.
    juce::PopupMenu renaming, deleting;
    // The rename and delete submenus list every tag in the collection, not just the selected
    // sounds' tags, and are filled in one loop.
    for (const auto& tag : browser->getTags())
    {
        renaming.addItem(tag,
                         [this, tag]
                         {
                             const auto name = askText(localizedText("CollectionMenuRenameTag"), tag);
                             // A cancelled, blank or unchanged name does nothing.
                             if (name && name->trim().isNotEmpty() && name->trim() != tag)
                                 browser->renameTag(tag, name->trim());
                         });
        deleting.addItem(tag,
                         [this, tag]
                         {
                             // The tag is deleted only after OK; the question puts the tag's name
                             // in place of %1.
                             if (AlertDialog::showOkCancel(
                                     localizedText("CollectionMenuDeleteTag"),
                                     localizedText("CollectionDeleteTagQuestion").replace("%1", tag)))
                                 browser->deleteTag(tag);
                         });
    }
    juce::PopupMenu colouring;
    for (const auto& tag : browser->getTags())
    {
        // The tag's stored colour is looked up once, and a choice is ticked when that colour
        // equals the choice's value.
        const auto current = browser->getTagColours().find(tag);
        juce::PopupMenu choices;
        for (const auto& [colour, key] : tagColourChoices)
        {
            juce::PopupMenu::Item item(localizedText(key));
            item.setColour(juce::Colour(colour));
            item.setTicked(current != browser->getTagColours().end() && current->second == colour);
            // colour = colour copies the structured binding into the lambda, because structured
            // bindings cannot be captured directly before C++20.
            item.setAction([this, tag, colour = colour] { browser->setTagColour(tag, colour); });
            choices.addItem(std::move(item));
        }
        choices.addSeparator();
        // "None" is enabled only when the tag has a colour; choosing it clears the colour with
        // nullopt.
        choices.addItem(localizedText("CollectionColourNone"), current != browser->getTagColours().end(),
                        false, [this, tag] { browser->setTagColour(tag, std::nullopt); });
        colouring.addSubMenu(tag, choices);
    }
    // All three tag submenus are disabled when the collection has no tags.
    menu.addSubMenu(localizedText("CollectionMenuTagColour"), colouring, !browser->getTags().isEmpty());
    menu.addSubMenu(localizedText("CollectionMenuRenameTag"), renaming, !browser->getTags().isEmpty());
    menu.addSubMenu(localizedText("CollectionMenuDeleteTag"), deleting, !browser->getTags().isEmpty());
    // Enabled only for a single sound. The dialog starts with that sound's note only when the
    // details pane is showing the same sound, and empty otherwise. Cancelling keeps the old note,
    // while an empty answer is stored as the note.
    menu.addItem(localizedText("CollectionMenuNote"), ids.size() == 1, false,
                 [this, id = ids[0]]
                 {
                     if (const auto note =
                             askText(localizedText("CollectionMenuNote"),
                                     browser->getDetails().sound.id == id ? browser->getDetails().sound.note
                                                                          : juce::String()))
                         browser->setNote(id, *note);
                 });
    return menu;
}

std::optional<juce::String> CollectionComponent::askText(const juce::String& title,
                                                         const juce::String& initial)
{
    return ui::TextQuestionComponent::ask(title, initial);
}

void CollectionComponent::newLibraryFromSelection()
{
    // Nothing happens without a browser or with no sounds selected.
    if (browser == nullptr || selectedSounds().isEmpty())
        return;
    // The programs arrive through the callback, and a new library document is made from them with
    // the installed command interaction.
    browser->programsOf(selectedSounds(),
                        [](std::vector<p40716_data::ProgramData> programs)
                        {
                            p40716_menu::DocumentCommands(p40716_menu::CommandInteraction::installed(), {})
                                .newLibraryFrom(programs);
                        });
}
