/*
 * Builds each menu's list of command ids, with 0 as separator, from a fixed list plus optional
 * tails chosen by the flags. It also maps each menu to the text key of its name.
 */
#include "app/p40716/command/MenuLayout.h"

#include "app/p40716/command/CommandIds.h"

namespace p40716_menu
{
std::vector<int> menuItems(MenuIndex menu, bool developerMode, bool debugWindowEnabled, bool quitInFileMenu)
{
    // A short alias keeps the long item lists readable.
    constexpr int sep = menuSeparator;
    switch (menu)
    {
    case MenuIndex::file:
    {
        // Separators split the File menu into groups: document, program, tuning, Scala, SysEx,
        // collection and presets.
        std::vector<int> items{fileNew,
                               fileOpen,
                               fileOpenBackup,
                               fileSave,
                               fileSaveAs,
                               sep,
                               fileLoadProgram,
                               fileSaveProgram,
                               sep,
                               fileLoadTuning,
                               fileSaveTuning,
                               sep,
                               fileImportTuningWindow,
                               fileExportTuning,
                               sep,
                               fileImportSyx,
                               fileExportSyx,
                               sep,
                               fileAddToCollection,
                               sep,
                               fileImportPresetFile};
        // The developer items are appended before Quit, so Quit stays last when both flags are on.
        if (developerMode)
            items.insert(items.end(), {sep, fileImportQuenorEditorFile, fileSavePreset});
        if (quitInFileMenu)
            items.insert(items.end(), {sep, fileExit});
        return items;
    }
    case MenuIndex::edit:
        // The Edit and MIDI menus take none of the flags and are always the same.
        return {editUndo, editRedo, sep, editCut, editCopy, editPaste, editClear};
    case MenuIndex::midi:
        return {midiReceiveLibrary,   midiWriteLibrary, sep, midiReceiveProgram, midiWriteProgram, sep,
                midiCompareWithDevice};
    case MenuIndex::option:
    {
        std::vector<int> items{optionOpenPresetWindow,
                               optionOpenCollection,
                               sep,
                               optionPreferences,
                               sep,
                               optionAbout,
                               sep,
                               optionInit};
        // The debug window item is always the last item of the Option menu.
        if (debugWindowEnabled)
            items.insert(items.end(), {sep, optionOpenDebugWindow});
        return items;
    }
    }
    // Reached only for a value outside the four enumerators, which gives an empty menu.
    return {};
}

const char* menuNameKey(MenuIndex menu)
{
    switch (menu)
    {
    case MenuIndex::file:
        return "MenuCategoryFile";
    case MenuIndex::edit:
        return "MenuCategoryEdit";
    case MenuIndex::midi:
        return "MenuCategoryMidi";
    case MenuIndex::option:
        return "MenuCategoryOption";
    }
    // As with menuItems, an unknown menu gets an empty key.
    return "";
}
} // namespace p40716_menu
