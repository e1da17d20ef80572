/*
 * Drives TuningEditComponent through the fixture's editor, click helpers, library and undo list,
 * using drags, wheel turns and typing on its note and cent boxes. The tests check that edits reach
 * the library's user octaves and scales as undo steps named PasteTuneScale or PasteTuneOct, and
 * that gestures on one cent box less than a second apart on an injected clock join into one step.
 * They also check that section 10's keys above G are blank and inert, how the section strip is
 * dimmed, relative note boxes for octave targets, the command bindings of the side buttons and the
 * fixed layout. Many steps pump messages because the editor refreshes asynchronously.
 */
#include "TuningEditorFixture.h"
#include "TuningEditorTesting.h"
#include "app/DataEditStatus.h"
#include "app/p40716/EditTransactions.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/EditorPageState.h"
#include "support/CenterLibrary.h"
#include "support/MessagePump.h"
#include "ui/command/ApplicationMenuManager.h"
#include "ui/command/MenuWindowCommands.h"
#include "ui/p40716/lookandfeel/ImageResources.h"

// The tuning editor driven through its boxes, buttons and mini keyboards.
namespace
{
using testsupport::dragVertically;
using testsupport::shownText;
using testsupport::turnWheel;
using testsupport::typeInto;

// Key indexes inside an octave, counted in semitones from C = 0.
constexpr int keyE = 4;
constexpr int keyCSharp = 1;

class TuningEditor : public testsupport::TuningEditorFixture
{
protected:
    // The entry is a note number: key E in section 5 is 12 × 5 + 4 = 64.
    static int libraryCents(int scaleIndex, int entry)
    {
        return library().scale(scaleIndex).getDisplayedPitch(entry).cents;
    }
    static int libraryNote(int scaleIndex, int entry)
    {
        return library().scale(scaleIndex).getDisplayedPitch(entry).note;
    }

    // Matches no section, so expectStripShows expects every section dimmed.
    static constexpr int noSection = -1;

    // Only the bright section's keyboard is drawn at full strength and its label white; the
    // others are dimmed to 0x60 and their labels to 0x80ffffff.
    void expectStripShows(int brightSection)
    {
        // Every section is checked, so an extra bright section fails too; the alpha tolerance of 1
        // allows for rounding.
        for (int section = 0; section < TuningEditComponent::numSections; ++section)
        {
            auto& keyboard = editor->getMiniKeyboard(section);
            const auto picture = keyboard.createComponentSnapshot(keyboard.getLocalBounds());
            // The bottom of the first white key is opaque in the picture.
            const int alpha = picture.getPixelAt(2, 14).getAlpha();
            EXPECT_NEAR(alpha, section == brightSection ? 0xff : 0x60, 1) << "section " << section;
            EXPECT_EQ(editor->getSectionLabel(section).findColour(juce::Label::textColourId),
                      section == brightSection ? juce::Colours::white : juce::Colour(0x80ffffff))
                << "section " << section;
        }
    }
};

TEST_F(TuningEditor, DraggingTheCentsOfEInSection5OfUserScale2IsOneUndoStepThatUndoTakesBack)
{
    // Scale button 1 chooses user scale 2, which is target 6 + 1 = 7, starting at section 5.
    click(editor->getScaleButton(1));
    ASSERT_EQ(ui::tuningEditorState.editTarget, 7);
    ASSERT_EQ(ui::tuningEditorState.scaleSection, 5);
    const auto stepsBefore = undoSteps();

    // The refreshes between the drag's moves already store the dragged value.
    dragVertically(editor->getCentBox(keyE), {12.0f, 24.0f, 31.0f});

    EXPECT_EQ(editor->getCentBox(keyE).getValue(), -12.0);
    // Entry 64 is key E of section 5: 12 × 5 + 4.
    EXPECT_EQ(libraryCents(1, 64), -12);
    EXPECT_EQ(libraryNote(1, 64), 64);
    EXPECT_EQ(libraryCents(0, 64), 0) << "user scale 1 is not the target";
    ASSERT_EQ(undoSteps().size(), stepsBefore.size() + 1);
    // The newest step is listed first.
    EXPECT_EQ(undoSteps()[0], "PasteTuneScale");

    undo();
    EXPECT_EQ(libraryCents(1, 64), 0);
    EXPECT_EQ(libraryNote(1, 64), 64);
    EXPECT_EQ(editor->getCentBox(keyE).getValue(), 0.0);
    EXPECT_EQ(undoSteps(), stepsBefore);
}

TEST_F(TuningEditor, ADragThatEndsWhereItStartedAddsNoUndoStep)
{
    click(editor->getScaleButton(1));
    const auto stepsBefore = undoSteps();

    // The drag ends at its starting offset, so the value is unchanged and no step is added.
    dragVertically(editor->getCentBox(keyE), {20.0f, 40.0f, 0.0f});

    EXPECT_EQ(undoSteps(), stepsBefore);
    EXPECT_EQ(libraryCents(1, 64), 0);
}

// Between the moves of a drag the refreshes store whole cents; ending where it began must
// bring the finer value back.
TEST_F(TuningEditor, ACentDragThatEndsWhereItStartedKeepsTheFinerCents)
{
    constexpr int fraction13_684Cents = 2242;
    library().scale(1).setFraction(64, fraction13_684Cents);
    click(editor->getScaleButton(1));
    testsupport::pumpMessages();
    // The finer stored cents are shown rounded to whole cents.
    ASSERT_EQ(shownText(editor->getCentBox(keyE)), "14");
    const auto scaleBefore = library().scale(1);
    const auto stepsBefore = undoSteps();

    // 3 pixels up are 1 cent: 14, 15, then 14 again.
    dragVertically(editor->getCentBox(keyE), {-3.0f, 0.0f});

    // The exact fraction is back, not just the rounded cents, and nothing counts as edited.
    EXPECT_EQ(library().scale(1).getFraction(64), fraction13_684Cents);
    EXPECT_TRUE(library().scale(1) == scaleBefore);
    EXPECT_EQ(undoSteps(), stepsBefore);
    EXPECT_FALSE(application::DataEditStatus::getInstance()->isEdited());
    EXPECT_EQ(shownText(editor->getCentBox(keyE)), "14");
}

TEST_F(TuningEditor, ANoteBoxDragChangesTheNoteOfTheShownEntry)
{
    clickSection(3);
    const auto stepsBefore = undoSteps();

    // 250 pixels for the range 0...127: 10 pixels up are 5 notes.
    dragVertically(editor->getNoteBox(keyE), {-10.0f});

    // Section 3 puts key E at 12 × 3 + 4 = 40; five notes up gives 45.
    EXPECT_EQ(libraryNote(0, 12 * 3 + keyE), 12 * 3 + keyE + 5);
    ASSERT_EQ(undoSteps().size(), stepsBefore.size() + 1);
    // 45 is 12 × 3 + 9, which is A in the octave labelled 2, since the labels start at C-1 for
    // note 0.
    EXPECT_EQ(shownText(editor->getNoteBox(keyE)), "A 2");
}

TEST_F(TuningEditor, EachWheelEventOnACentBoxIsOneCent)
{
    // Each wheel event is one cent whatever its delta, so 2.5 and 0.1 give 2.
    turnWheel(editor->getCentBox(keyE), 2.5f);
    turnWheel(editor->getCentBox(keyE), 0.1f);
    testsupport::pumpMessages();

    EXPECT_EQ(libraryCents(0, 64), 2);
}

// Wheel steps and drags on one cent box less than a second apart are one undo step; a pause,
// another box, a note box or an undo in between start a new one. The clock is the test's.
struct StepSequence
{
    const char* name;
    // Each gesture: 'w' a wheel step up on the cent box of E, 'd' a drag of 3 cents up on it,
    // 'f' a wheel step on the cent box of F, 'n' a wheel step on the note box of E, 'u' an undo,
    // '.' half a second passes, '-' a second and a half passes.
    const char* gestures;
    int undoSteps;
};

void PrintTo(const StepSequence& sequence, std::ostream* os)
{
    *os << sequence.name;
}

class CentBoxSteps : public TuningEditor, public testing::WithParamInterface<StepSequence>
{
};

TEST_P(CentBoxSteps, JoinWithinASecond)
{
    // Only the differences of this clock matter; the gestures '.' and '-' advance it.
    juce::uint32 now = 100000;
    // Replaces the editor's time source, so time moves with the gestures and the test never waits.
    editor->setClock([&now] { return now; });
    constexpr int keyF = 5;
    const auto stepsBefore = undoSteps();
    const auto scaleBefore = library().scale(0).getNotes();

    for (const char* gesture = GetParam().gestures; *gesture != 0; ++gesture)
    {
        switch (*gesture)
        {
        case 'w':
            turnWheel(editor->getCentBox(keyE), 1.0f);
            break;
        case 'd':
            // 9 pixels up, at 3 pixels per cent, is the 3 cents the gesture key describes.
            dragVertically(editor->getCentBox(keyE), {-9.0f});
            break;
        case 'f':
            turnWheel(editor->getCentBox(keyF), 1.0f);
            break;
        case 'n':
            turnWheel(editor->getNoteBox(keyE), 1.0f);
            break;
        case 'u':
            ASSERT_TRUE(testsupport::centerUndoManager().undo());
            break;
        case '.':
            now += 500;
            break;
        case '-':
            now += 1500;
            break;
        default:
            FAIL() << "unknown gesture " << *gesture;
        }
        // Lets the asynchronous refreshes run before the next gesture, as they would between real
        // events.
        testsupport::pumpMessages();
    }

    EXPECT_EQ(undoSteps().size(), stepsBefore.size() + static_cast<size_t>(GetParam().undoSteps));
    // Undo takes every step back, as many times as there are steps.
    for (int step = 0; step < GetParam().undoSteps; ++step)
        ASSERT_TRUE(testsupport::centerUndoManager().undo());
    // Undoing every step brings back the exact notes of user scale 1.
    EXPECT_TRUE(library().scale(0).getNotes() == scaleBefore);
}

INSTANTIATE_TEST_SUITE_P(
    TuningEditor, CentBoxSteps,
    testing::Values(StepSequence{"wheelStepsAtOnce", "www", 1},
                    StepSequence{"wheelStepsHalfASecondApart", "w.w.w", 1},
                    StepSequence{"wheelStepsWithAPause", "ww-w", 2}, StepSequence{"dragThenWheel", "d.w", 1},
                    StepSequence{"wheelThenDrag", "w.d", 1}, StepSequence{"anotherCentBox", "wfw", 3},
                    StepSequence{"aNoteBoxInBetween", "wnw", 3}, StepSequence{"undoInBetween", "wwuw", 1}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(TuningEditor, Section10ShowsCToGOnTheFirstEightKeys)
{
    // Section 10 starts at note 120, so keys 0 to 7 are notes 120 to 127, C 9 to G 9.
    clickSection(10);

    EXPECT_EQ(ui::tuningEditorState.scaleSection, 10);
    EXPECT_EQ(shownText(editor->getNoteBox(0)), "C 9");
    EXPECT_EQ(shownText(editor->getNoteBox(7)), "G 9");
    EXPECT_EQ(editor->getNoteBox(7).findColour(juce::Slider::textBoxTextColourId), juce::Colours::black);
    EXPECT_TRUE(editor->getCentBox(7).isInteractionEnabled());
}

class Section10Key : public TuningEditor, public testing::WithParamInterface<int>
{
};

TEST_P(Section10Key, IsBlankAndInert)
{
    clickSection(10);
    // Keys 8 to 11 would be notes 128 to 131, beyond the 0...127 range, so their boxes must show
    // nothing and accept nothing.
    const int key = GetParam();
    const auto stepsBefore = undoSteps();
    const auto scaleBefore = library().scale(0).getNotes();

    for (auto* box : {&editor->getNoteBox(key), &editor->getCentBox(key)})
    {
        EXPECT_EQ(box->getValue(), 0.0);
        // A fully transparent colour hides the text and the outline.
        EXPECT_EQ(box->findColour(juce::Slider::textBoxTextColourId), juce::Colour(0x00ffffff));
        EXPECT_EQ(box->findColour(juce::Slider::textBoxOutlineColourId), juce::Colour(0x00ffffff));
        EXPECT_FALSE(box->isTextBoxEditable());
        EXPECT_FALSE(box->isInteractionEnabled());

        dragVertically(*box, {-30.0f});
        turnWheel(*box, 1.0f);
        EXPECT_EQ(box->getValue(), 0.0);
    }
    testsupport::pumpMessages();
    EXPECT_EQ(undoSteps(), stepsBefore);
    EXPECT_EQ(library().scale(0).getNotes(), scaleBefore);

    clickSection(9);
    EXPECT_TRUE(editor->getNoteBox(key).isInteractionEnabled()) << "usable again below the top section";
    // In section 9 a key is note 108 + key, for example 116 for key 8.
    EXPECT_EQ(editor->getNoteBox(key).getValue(), 108.0 + key);
}

INSTANTIATE_TEST_SUITE_P(GSharpToB, Section10Key, testing::Values(8, 9, 10, 11));

TEST_F(TuningEditor, WithAnOctaveTargetAMiniKeyboardKeepsTheSectionAndAllAreDimmed)
{
    click(editor->getOctaveButton(0));
    clickSection(2);

    // With an octave target a section click is ignored, so the section stays at 5.
    EXPECT_EQ(ui::tuningEditorState.scaleSection, 5);
    expectStripShows(noSection);
}

TEST_F(TuningEditor, WithAScaleTargetAMiniKeyboardChoosesTheSectionAndOnlyItIsBright)
{
    clickSection(2);

    EXPECT_EQ(ui::tuningEditorState.scaleSection, 2);
    EXPECT_EQ(shownText(editor->getNoteBox(0)), "C 1");
    expectStripShows(2);
}

TEST_F(TuningEditor, ChoosingUserOctave3MakesTheNoteBoxesRelative)
{
    // Octave button 2 chooses target 2, user octave 3.
    click(editor->getOctaveButton(2));
    ASSERT_EQ(ui::tuningEditorState.editTarget, 2);

    auto& box = editor->getNoteBox(keyCSharp);
    EXPECT_TRUE(box.isRelativeNote());
    // Relative notes are semitone offsets from the octave's C: -12...23 spans the octave below
    // through the octave above.
    EXPECT_EQ(box.getMinimum(), -12.0);
    EXPECT_EQ(box.getMaximum(), 23.0);
    EXPECT_EQ(shownText(box), " C#");

    typeInto(box, "+c#");
    testsupport::pumpMessages();
    EXPECT_EQ(box.getValue(), 13.0);
    // 13 is C# one octave up, shown with "+"; the -3 below is A, shown with "-".
    EXPECT_EQ(shownText(box), "+C#");
    EXPECT_EQ(library().octave(2).getDisplayedPitch(keyCSharp).note, 13);
    EXPECT_EQ(undoSteps()[0], "PasteTuneOct");

    typeInto(editor->getNoteBox(0), "-a");
    testsupport::pumpMessages();
    EXPECT_EQ(editor->getNoteBox(0).getValue(), -3.0);
    EXPECT_EQ(library().octave(2).getDisplayedPitch(0).note, -3);
}

TEST_F(TuningEditor, TheChosenTargetButtonShowsThePressedFaceInEveryState)
{
    using p40716_ui::EmbeddedImage;
    const auto pressed = p40716_ui::ImageResources::get(EmbeddedImage::buttonFacePressed);
    const auto plainFace = p40716_ui::ImageResources::get(EmbeddedImage::buttonFace);
    click(editor->getOctaveButton(2));

    for (int index = 0; index < 6; ++index)
    {
        for (auto* button : {&editor->getScaleButton(index), &editor->getOctaveButton(index)})
        {
            auto& imageButton = dynamic_cast<juce::ImageButton&>(*button);
            // Only the chosen target's button shows the pressed face, and in its normal, over and
            // down states alike.
            const auto& expected = button == &editor->getOctaveButton(2) ? pressed : plainFace;
            EXPECT_EQ(imageButton.getNormalImage(), expected);
            EXPECT_EQ(imageButton.getOverImage(), expected);
            EXPECT_EQ(imageButton.getDownImage(), expected);
        }
    }
}

TEST_F(TuningEditor, LoadingTheBoxesLeavesFinerCentsAlone)
{
    library().scale(2).setFraction(60, 123); // 0.75 cent
    click(editor->getScaleButton(2));
    testsupport::pumpMessages();

    // Entry 60 is key C of section 5; the finer value is shown rounded to 1 and is not written
    // back.
    EXPECT_EQ(shownText(editor->getCentBox(0)), "1");
    EXPECT_EQ(library().scale(2).getFraction(60), 123);
}

TEST_F(TuningEditor, ALibraryChangeReloadsTheTarget)
{
    auto changed = library().scale(0);
    changed.setSemitone(60, 72);
    // The library is changed outside the editor; pumping lets the editor receive the change.
    ASSERT_TRUE(p40716_application::loadTuneScale(0, changed));
    testsupport::pumpMessages();

    // Semitone 72 is 12 × 6, shown as C 5 under the labels that start at C-1.
    EXPECT_EQ(shownText(editor->getNoteBox(0)), "C 5");
    EXPECT_TRUE(ui::tuningEditorState.tuningTargetChosen);
}

TEST_F(TuningEditor, InitializeSetsTheTargetBackAsOneUndoStep)
{
    click(editor->getOctaveButton(4));
    typeInto(editor->getCentBox(keyE), "20");
    testsupport::pumpMessages();
    ASSERT_EQ(library().octave(4).getDisplayedPitch(keyE).cents, 20);
    const auto stepsBefore = undoSteps();

    click(editor->getInitializeButton());

    EXPECT_EQ(library().octave(4).getDisplayedPitch(keyE).cents, 0);
    EXPECT_EQ(shownText(editor->getCentBox(keyE)), "0");
    ASSERT_EQ(undoSteps().size(), stepsBefore.size() + 1);
    EXPECT_EQ(undoSteps()[0], "PasteTuneOct");
}

TEST_F(TuningEditor, WriteReceiveAndTemplateTriggerTheApplicationsTuningCommands)
{
    // The commands are installed only while the editor is built, so its buttons bind to them;
    // after that they are removed again.
    p40716_menu::MenuWindowCommands commands;
    p40716_ui::MainWindowCommands::install(&commands);
    TuningEditComponent bound(rig.deviceManager->getMidi());
    p40716_ui::MainWindowCommands::install(nullptr);

    auto& manager = p40716_menu::ApplicationMenuManager::getInstance()->getCommandManager();
    const std::pair<juce::Button*, const char*> bindings[] = {
        {&bound.getWriteButton(), "MenuMidiWriteTuning"},
        {&bound.getReceiveButton(), "MenuMidiReceiveTuning"},
        {&bound.getTemplateButton(), "MenuFileTuningTemplate"}};
    for (const auto& [button, key] : bindings)
    {
        // Each button carries the application command whose name matches its localized menu text,
        // and no tooltip of its own.
        EXPECT_EQ(manager.getNameOfCommand(button->getCommandID()), localizedText(key)) << key;
        EXPECT_TRUE(button->getTooltip().isEmpty()) << key;
    }
    EXPECT_EQ(bound.getWriteButton().getCommandID(), 31);
    EXPECT_EQ(bound.getReceiveButton().getCommandID(), 30);
    EXPECT_EQ(bound.getTemplateButton().getCommandID(), 17);
    EXPECT_EQ(bound.getInitializeButton().getCommandID(), 0) << "INITIALIZE acts in the editor itself";
}

struct BoundsCase
{
    const char* name;
    std::function<juce::Component&(TuningEditComponent&)> part;
    juce::Rectangle<int> bounds;
};

void PrintTo(const BoundsCase& c, std::ostream* os)
{
    *os << c.name;
}

class TuningEditorLayout : public TuningEditor, public testing::WithParamInterface<BoundsCase>
{
};

TEST_P(TuningEditorLayout, PlacesThePart)
{
    // Bounds are in the parent's coordinates, exactly as laid out.
    EXPECT_EQ(GetParam().part(*editor).getBounds(), GetParam().bounds);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, TuningEditorLayout,
    testing::Values(
        BoundsCase{
            "receive", [](auto& e) -> juce::Component& { return e.getReceiveButton(); }, {579, 163, 80, 24}},
        BoundsCase{
            "write", [](auto& e) -> juce::Component& { return e.getWriteButton(); }, {579, 198, 80, 24}},
        BoundsCase{"initialize",
                   [](auto& e) -> juce::Component& { return e.getInitializeButton(); },
                   {579, 286, 80, 24}},
        BoundsCase{"template",
                   [](auto& e) -> juce::Component& { return e.getTemplateButton(); },
                   {579, 325, 80, 24}},
        BoundsCase{
            "scale4", [](auto& e) -> juce::Component& { return e.getScaleButton(3); }, {393, 40, 80, 24}},
        BoundsCase{
            "octave6", [](auto& e) -> juce::Component& { return e.getOctaveButton(5); }, {579, 104, 80, 24}},
        BoundsCase{"noteC", [](auto& e) -> juce::Component& { return e.getNoteBox(0); }, {127, 320, 38, 18}},
        BoundsCase{
            "noteGSharp", [](auto& e) -> juce::Component& { return e.getNoteBox(8); }, {415, 240, 38, 18}},
        BoundsCase{"noteB", [](auto& e) -> juce::Component& { return e.getNoteBox(11); }, {511, 320, 38, 18}},
        BoundsCase{"centF", [](auto& e) -> juce::Component& { return e.getCentBox(5); }, {322, 288, 32, 18}},
        BoundsCase{
            "centASharp", [](auto& e) -> juce::Component& { return e.getCentBox(10); }, {489, 208, 32, 18}},
        BoundsCase{
            "label10", [](auto& e) -> juce::Component& { return e.getSectionLabel(10); }, {533, 385, 27, 15}},
        BoundsCase{"keyboard3",
                   [](auto& e) -> juce::Component& { return e.getMiniKeyboard(3); },
                   {239, 364, 42, 16}},
        BoundsCase{
            "keyLight7", [](auto& e) -> juce::Component& { return e.getKeyLight(7); }, {113, 163, 450, 186}},
        BoundsCase{"noteLight127",
                   [](auto& e) -> juce::Component& { return e.getNoteLight(127); },
                   {533, 364, 42, 16}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(TuningEditor, SectionLabelsNameTheOctaves)
{
    // Section n is labelled with its C, from C-1 for section 0 up to C 9 for section 10.
    EXPECT_EQ(editor->getSectionLabel(0).getText(), "C-1");
    EXPECT_EQ(editor->getSectionLabel(1).getText(), "C 0");
    EXPECT_EQ(editor->getSectionLabel(10).getText(), "C 9");
    EXPECT_EQ(editor->getWidth(), 790);
    EXPECT_EQ(editor->getHeight(), 450);
}
} // namespace
