/*
 * Drives the same name limits through both places a program can be renamed: the program list's
 * inline label editor and the dialog opened by the rename command. Each case types or pastes a
 * string into one of them and records what the editor holds before confirming. It then reads the
 * program's name bytes straight from its data image. The editor's text must equal the expected
 * text, and the stored bytes must equal that text padded with spaces, using only the allowed
 * characters.
 */
#include "ProgramListFixture.h"
#include "ScriptedDialogPresenter.h"

#include "app/p40716/command/ProgramEditCommands.h"
#include "app/uistate/SelectedProgramStatus.h"
#include "data/p40716/ProgramData.h"
#include "support/MessagePump.h"
#include "ui/command/DialogCommandInteraction.h"
#include "ui/p40716/dialog/ProgramNameEditComponent.h"
#include "ui/p40716/programlist/ProgramListItemComponentWrapper.h"
#include "ui/p40716/programlist/ProgramListView.h"

// A program name is limited while it is typed, in the list's own editor and in the rename
// dialog alike: only characters the device shows get in, and no more than 12, so what the
// user sees is what is stored, and no byte the device cannot show ever reaches the record.
namespace
{
enum class NameEditor
{
    inTheList,
    renameDialog
};

enum class Input
{
    keyByKey,
    pasted
};

struct TypingCase
{
    const char* name;
    NameEditor where;
    Input input;
    const char* typed; // UTF-8
    const char* shown; // what the editor holds afterwards
};

// Lets gtest print a failing case by its name instead of as raw bytes of the struct.
void PrintTo(const TypingCase& c, std::ostream* os)
{
    *os << c.name;
}

// Selecting all first makes the input replace the current name. A paste inserts the whole string
// in one call, while typing sends one key press per character, so both input paths of the editor
// are covered.
void enter(juce::TextEditor& editor, const juce::String& text, Input input)
{
    editor.selectAll();
    if (input == Input::pasted)
    {
        editor.insertTextAtCaret(text);
        return;
    }
    // A key press with code 0 that carries only its text character, as typing that character
    // produces.
    for (auto character : text)
        editor.keyPressed(juce::KeyPress(0, {}, character));
}

// The 12 name bytes of a program as the record holds them.
juce::String nameBytes(const p40716_data::ProgramData& program)
{
    const auto& image = program.getImage();
    juce::String bytes;
    // Each byte becomes the character of the same code, so a byte outside the allowed set shows up
    // as itself in the check and is not decoded first.
    for (int i = 0; i < p40716_data::ProgramData::nameLength; ++i)
        bytes += juce::String::charToString(static_cast<juce::juce_wchar>(
            image[static_cast<size_t>(p40716_data::ProgramData::nameOffset + i)]));
    return bytes;
}

class ProgramNameTyping : public testsupport::ProgramListFixture,
                          public testing::WithParamInterface<TypingCase>
{
protected:
    // Row 4 is both the list row typed into and the program the dialog renames, so the check reads
    // program(row) whichever path was taken.
    static constexpr int row = 4;

    // Types into the list's editor of the row and confirms with Return.
    juce::String typeInTheList(const juce::String& text, Input input)
    {
        showInWindow(); // the editor takes keys only where it can have the focus
        auto* wrapper = dynamic_cast<ProgramListItemComponentWrapper*>(
            table().getCellComponent(p40716_ui::ProgramListView::nameColumn, row));
        // A marker string instead of an early failure lets the test's equality check report which
        // step failed.
        if (wrapper == nullptr)
            return "no cell";
        auto& label = wrapper->getLabel();
        label.showEditor();
        auto* editor = label.getCurrentTextEditor();
        if (editor == nullptr)
            return "no editor";
        enter(*editor, text, input);
        // The text is read before Return because committing ends the label's edit, and the editor
        // is not used after that.
        const auto shown = editor->getText();
        editor->keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
        // Pumping the message loop handles anything the commit posted before the record is read.
        testsupport::pumpMessages();
        return shown;
    }

    // Types into the rename dialog and confirms with OK.
    juce::String typeInTheDialog(const juce::String& text, Input input)
    {
        // Selecting the row makes it the first selected program, which the rename command edits.
        ui::SelectedProgramStatus::getInstance()->setSelected({row});
        juce::String shown;
        testsupport::ScriptedDialogPresenter presenter(
            [&](juce::Component& content)
            {
                auto& dialog = dynamic_cast<ProgramNameEditComponent&>(content);
                enter(dialog.getEditor(), text, input);
                shown = dialog.getEditor().getText();
                testsupport::ScriptedDialogPresenter::click(dialog.getOkButton());
            });
        // The rename goes through the real command with a dialog interaction, so the command's own
        // path into the dialog and back into the record is covered.
        p40716_menu::DialogCommandInteraction interaction;
        p40716_menu::ProgramEditCommands(interaction).rename();
        testsupport::pumpMessages();
        return shown;
    }
};

TEST_P(ProgramNameTyping, TakesOnlyWhatTheDeviceShowsAndStoresWhatItShows)
{
    const auto& c = GetParam();
    const auto typed = juce::String::fromUTF8(c.typed);

    const auto shown =
        c.where == NameEditor::inTheList ? typeInTheList(typed, c.input) : typeInTheDialog(typed, c.input);

    EXPECT_EQ(shown, juce::String(c.shown));
    const auto stored = nameBytes(library().program(row));
    // Every stored name is the shown text padded to nameLength. For example, "Bass1" is stored as
    // "Bass1" followed by seven spaces.
    EXPECT_EQ(stored, juce::String(c.shown).paddedRight(' ', p40716_data::ProgramData::nameLength));
    EXPECT_TRUE(stored.containsOnly(" ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                    "!?#$%&'()*+,-./:;<=>@"))
        << stored;
}

using N = NameEditor;
using I = Input;
// Each expected text drops every character outside the set and stops at twelve. "Lead Synth
// 123456" keeps its first twelve, "Lead Synth 1". "Bass_~[1]" becomes "Bass1" because underscore,
// tilde and brackets are outside the set. In the pasted case with twelve unusable characters ahead
// of fourteen letters, the dropped characters do not count toward the limit, which leaves
// "ABCDEFGHIJKL".
const TypingCase typingCases[] = {
    {"ListKeysAccentsAndOtherScripts", N::inTheList, I::keyByKey,
     "Caf\xc3\xa9 \xce\xa9 \xe6\x97\xa5\xe6\x9c\xac", "Caf  "},
    {"ListPastedAccentsAndOtherScripts", N::inTheList, I::pasted,
     "Caf\xc3\xa9 \xce\xa9 \xe6\x97\xa5\xe6\x9c\xac", "Caf  "},
    {"ListKeysBeyondTwelve", N::inTheList, I::keyByKey, "Lead Synth 123456", "Lead Synth 1"},
    {"ListPastedBeyondTwelveAfterUnusableOnes", N::inTheList, I::pasted,
     "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
     "ABCDEFGHIJKLMN",
     "ABCDEFGHIJKL"},
    {"ListPunctuationOutsideTheSet", N::inTheList, I::keyByKey, "Bass_~[1]", "Bass1"},
    {"DialogKeysAccentsAndOtherScripts", N::renameDialog, I::keyByKey,
     "Caf\xc3\xa9 \xce\xa9 \xe6\x97\xa5\xe6\x9c\xac", "Caf  "},
    {"DialogPastedAMultiByteCharacterAtByteTwelve", N::renameDialog, I::pasted, "Strings 1234\xc3\xa9",
     "Strings 1234"},
    {"DialogPastedTwoByteCharactersAcrossTheEnd", N::renameDialog, I::pasted,
     "Bright \xe6\x97\xa5\xe6\x9c\xac Pad", "Bright  Pad"},
    {"DialogKeysBeyondTwelve", N::renameDialog, I::keyByKey, "Warm Pad Strings", "Warm Pad Str"},
};

// Each instance is named after its case's name field, so those names must be valid gtest names
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Names, ProgramNameTyping, testing::ValuesIn(typingCases),
                         [](const testing::TestParamInfo<TypingCase>& testCase)
                         { return std::string(testCase.param.name); });
} // namespace
