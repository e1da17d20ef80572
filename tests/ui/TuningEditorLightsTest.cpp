/*
 * Checks that notes the device plays light the editor's note lights, and light its big keyboard's
 * key lights only for notes in the shown section, and that both go dark on a velocity-0 note-off.
 * Lights are judged both by isLit and by whether their snapshot paints any pixel. A second fixture
 * builds the real main window content on in-process MIDI ports. It checks that switching to the
 * microtuning tab sends the edited scale exactly once, and that the editor fits inside its page
 * and paints over it.
 */
#include "TuningEditorFixture.h"
#include "TuningEditorTesting.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "app/uistate/EditorPageState.h"
#include "data/p40716/DataCenter.h"
#include "midi/live/SharedNoteState.h"
#include "support/AppStateReset.h"
#include "support/InProcessMidiPorts.h"
#include "support/MessagePump.h"
#include "support/RecordingLiveTransmission.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/p40716/mainwindow/MainComponent.h"
#include "ui/p40716/mainwindow/RightPaneComponent.h"

// Notes played on the device light the tuning editor, and showing its page sends the tuning.
namespace
{
using midi::SharedNoteState;
using testsupport::hasVisiblePixels;

// A light counts as drawn when a snapshot of its own bounds has at least one pixel with non-zero
// alpha, so a fully transparent paint reads as dark.
bool looksLit(juce::Component& light)
{
    return hasVisiblePixels(light.createComponentSnapshot(light.getLocalBounds()));
}

struct NoteCase
{
    int note;
    bool inShownSection; // section 5 of a user scale: notes 60...71
};

// Names each parameter by its note in gtest output instead of a raw byte dump.
void PrintTo(const NoteCase& c, std::ostream* os)
{
    *os << "note " << c.note;
}

class NoteLights : public testsupport::TuningEditorFixture, public testing::WithParamInterface<NoteCase>
{
};

TEST_P(NoteLights, FollowTheNoteOnAndTheNoteOffWithVelocity0)
{
    const int note = GetParam().note;
    auto& noteLight = editor->getNoteLight(note);
    // The big keyboard has one key light per pitch class, so note 64 maps to key 64 % 12 = 4.
    auto& keyLight = editor->getKeyLight(note % 12);
    ASSERT_FALSE(looksLit(noteLight));

    playNote(note, 100);
    EXPECT_TRUE(SharedNoteState::get().heldNotes[static_cast<size_t>(note)]);
    EXPECT_TRUE(noteLight.isLit());
    EXPECT_TRUE(looksLit(noteLight));
    // Key lights follow only notes inside the shown section, which spans 60 to 71 by default.
    EXPECT_EQ(keyLight.isLit(), GetParam().inShownSection);
    EXPECT_EQ(looksLit(keyLight), GetParam().inShownSection);
    // note ^ 1 flips the lowest bit, giving an adjacent note: 64 gives 65, 71 gives 70, and 127
    // gives 126.
    EXPECT_FALSE(looksLit(editor->getNoteLight(note ^ 1))) << "a neighbour stays dark";

    playNote(note, 0);
    EXPECT_FALSE(SharedNoteState::get().heldNotes[static_cast<size_t>(note)]);
    EXPECT_FALSE(looksLit(noteLight));
    EXPECT_FALSE(looksLit(keyLight));
}

// The cases cover the middle and both ends of the shown section (64, 60, 71), the note just above
// it (72), one well below it (30) and the top MIDI note (127).
INSTANTIATE_TEST_SUITE_P(TuningEditor, NoteLights,
                         testing::Values(NoteCase{64, true}, NoteCase{60, true}, NoteCase{71, true},
                                         NoteCase{30, false}, NoteCase{72, false}, NoteCase{127, false}));

TEST_F(NoteLights, AnotherSectionMovesWhichNotesLightTheBigKeyboard)
{
    clickSection(2);

    playNote(30, 100);
    EXPECT_TRUE(editor->getKeyLight(6).isLit());
    // Note 66 has the same pitch class, 6, as note 30, so key 6 going dark once 30 is released
    // shows that only notes of section 2 count.
    playNote(66, 100);
    playNote(30, 0);
    EXPECT_FALSE(editor->getKeyLight(6).isLit()) << "note 66 lies outside section 2";
}

TEST_F(NoteLights, WithAnOctaveTargetEveryNoteLightsTheBigKeyboard)
{
    // With octave target 0 chosen, note 100 (pitch class 4) lights key 4 even though it lies in no
    // scale section.
    click(editor->getOctaveButton(0));

    playNote(100, 100);
    EXPECT_TRUE(editor->getKeyLight(100 % 12).isLit());
}

TEST_F(NoteLights, ShowingTheMicrotuningPageClearsTheLights)
{
    playNote(64, 100);
    playNote(20, 100);
    // A local tab bar with the editor as its change listener lets the test drive the editor's tab
    // handling directly; index 1 is the microtuning tab.
    juce::TabbedButtonBar tabBar(juce::TabbedButtonBar::TabsAtTop);
    tabBar.addTab("PROGRAM LIST", juce::Colours::grey, 0);
    tabBar.addTab("MICROTUNING", juce::Colours::grey, 1);
    tabBar.addChangeListener(editor.get());

    tabBar.setCurrentTabIndex(1);
    testsupport::pumpMessages();
    // The listener is removed before the local tab bar is destroyed at the end of the test.
    tabBar.removeChangeListener(editor.get());

    // Showing the microtuning tab clears the held notes and pitch classes themselves, not only the
    // lights that show them.
    EXPECT_FALSE(ui::programListPageShown);
    EXPECT_FALSE(SharedNoteState::get().heldNotes[64]);
    EXPECT_FALSE(SharedNoteState::get().heldNotes[20]);
    EXPECT_FALSE(SharedNoteState::get().heldPitchClasses[4]);
    EXPECT_FALSE(looksLit(editor->getNoteLight(64)));
    EXPECT_FALSE(looksLit(editor->getKeyLight(4)));
}

// The editor in the real main window content.
class MicrotuningPage : public testing::Test
{
protected:
    void SetUp() override
    {
        testsupport::resetApplicationState();
        // The ports are switched before the main component is built, so the main component starts
        // on them.
        testsupport::useInProcessMidiPorts();
        content = std::make_unique<MainComponent>(preferences);
        testsupport::pumpMessages();
    }

    void TearDown() override
    {
        content.reset();
        testsupport::resetApplicationState();
    }

    testsupport::ScopedTemporaryFolder temporary;
    // The temporary folder is declared before the preferences, so it exists before the preferences
    // are constructed on it.
    p40716_preferences::PreferencesData preferences{temporary.getFolder()};
    std::unique_ptr<MainComponent> content;
};

TEST_F(MicrotuningPage, ShowingItSendsTheTuningBeingEditedOnce)
{
    auto& library = p40716_data::DataCenter::getInstance()->library();
    // Moving note 60 of scale 0 to 61 gives the scale an edit, which the sent copy must carry for
    // the comparison below to pass.
    library.scale(0).setSemitone(60, 61);
    testsupport::RecordingLiveTransmission transmission;

    content->getTabs().setCurrentTabIndex(1);
    testsupport::pumpMessages();

    EXPECT_FALSE(ui::programListPageShown);
    ASSERT_EQ(transmission.scales.size(), 1u);
    EXPECT_EQ(transmission.scales[0].getNotes(), library.scale(0).getNotes());
    EXPECT_TRUE(transmission.octaves.empty());

    content->getTabs().setCurrentTabIndex(0);
    testsupport::pumpMessages();
    EXPECT_TRUE(ui::programListPageShown);
    EXPECT_EQ(transmission.scales.size(), 1u) << "the program list page sends nothing";
}

TEST_F(MicrotuningPage, ShowsTheEditorOverThePage)
{
    // Header, tab bar and the whole editor.
    content->setSize(790, MainComponent::headerHeight + MainComponent::tabBarDepth + 450);
    content->getTabs().setCurrentTabIndex(1);
    testsupport::pumpMessages();

    auto* pane = dynamic_cast<RightPaneComponent*>(content->getTabs().getTabContentComponent(1));
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->isVisible());
    auto& editor = pane->getTuningEditor();
    // The editor must lie wholly inside the pane, or the snapshot below would cut part of it off.
    EXPECT_TRUE(pane->getLocalBounds().contains(editor.getBoundsInParent()));
    // Points of the editor's layout, where the page shows them.
    const auto onPage = [&](int x, int y) { return pane->getLocalPoint(&editor, juce::Point<int>(x, y)); };
    const auto page = pane->createComponentSnapshot(pane->getLocalBounds());
    // (120, 300) and (150, 60) are editor coordinates; onPage maps them into the pane's snapshot.
    const auto whiteKey = onPage(120, 300), darkPanel = onPage(150, 60);
    EXPECT_GT(page.getPixelAt(whiteKey.x, whiteKey.y).getBrightness(), 0.8f)
        << "the white key C of the big keyboard";
    EXPECT_LT(page.getPixelAt(darkPanel.x, darkPanel.y).getBrightness(), 0.3f)
        << "the dark panel of the target buttons";
    // Inside its black outline, the cent box of C shows its black digit.
    const auto inside = pane->getLocalArea(&editor, editor.getCentBox(0).getBounds()).reduced(2);
    int darkPixels = 0;
    for (int y = inside.getY(); y < inside.getBottom(); ++y)
        for (int x = inside.getX(); x < inside.getRight(); ++x)
            darkPixels += page.getPixelAt(x, y).getBrightness() < 0.3f ? 1 : 0;
    // More than 3 dark pixels are required, so one or two stray pixels do not pass for a drawn
    // digit.
    EXPECT_GT(darkPixels, 3);

    // The whole window is written as microtuning-page.png only when QRVL_SNAPSHOT_DIR is set and
    // not empty; otherwise this is skipped.
    const auto folder = juce::SystemStats::getEnvironmentVariable("QRVL_SNAPSHOT_DIR", {});
    if (folder.isNotEmpty())
    {
        const auto window = content->createComponentSnapshot(content->getLocalBounds());
        const auto file = juce::File(folder).getChildFile("microtuning-page.png");
        // The old file is deleted first because FileOutputStream appends to a file that already
        // exists.
        file.deleteFile();
        juce::FileOutputStream out(file);
        ASSERT_TRUE(out.openedOk());
        juce::PNGImageFormat().writeImageToStream(window, out);
    }
}
} // namespace
