/*
 * Tests the scale and octave editing models, each a single shared instance holding an edit buffer
 * and an edited index over the library in the data center. Reads and edits act on the buffer, and
 * selectForEditing loads a library slot into it. commitToLibrary, applyTemplate and
 * resetEditBuffer write into the library as undoable steps named PasteTuneScale or PasteTuneOct.
 * Whether edits reach the device depends on ui::programListPageShown, and listeners hear of
 * changes once queued messages are pumped. Every test resets application state before and after,
 * because the instances, library and undo history outlive a single test.
 */
#include "app/ApplicationUndoManager.h"
#include "app/p40716/CurrentTuneOctData.h"
#include "app/p40716/CurrentTuneScaleData.h"
#include "app/p40716/EditTransactions.h"
#include "app/uistate/EditorPageState.h"
#include "data/p40716/DataCenter.h"
#include "data/p40716/TuningTemplates.h"
#include "support/AppStateReset.h"
#include "support/CenterLibrary.h"
#include "support/MessagePump.h"
#include "support/RecordingLiveTransmission.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using p40716_data::CurrentTuneOctData;
using p40716_data::CurrentTuneScaleData;

// Dereferences the shared instance, so every test talks to the same object and relies on the
// fixture's reset.
CurrentTuneScaleData& scaleEditor()
{
    return *CurrentTuneScaleData::getInstance();
}
CurrentTuneOctData& octaveEditor()
{
    return *CurrentTuneOctData::getInstance();
}
class TuningEditorModelTest : public ::testing::Test
{
protected:
    // Resetting on both sides keeps leftovers from other suites out and this test's edits from
    // leaking.
    void SetUp() override { testsupport::resetApplicationState(); }
    void TearDown() override { testsupport::resetApplicationState(); }
};

// Registers itself for its whole lifetime and counts tuningChanged calls.
struct ScaleObserver : p40716_data::CurrentTuneScaleDataObserver
{
    ScaleObserver() { scaleEditor().addListener(this); }
    ~ScaleObserver() override { scaleEditor().removeListener(this); }
    void tuningChanged() override { ++calls; }
    int calls = 0;
};

// Out-of-range indexes print their diagnostic line and change nothing.
struct InvalidIndexCase
{
    const char* name;
    std::function<void()> call;
    // Exact stdout expected; the index is printed in three characters, zero-padded, so −1 appears
    // as -01.
    const char* expectedLine;
};

void PrintTo(const InvalidIndexCase& row, std::ostream* out)
{
    *out << row.name;
}

class InvalidIndexTest : public TuningEditorModelTest, public ::testing::WithParamInterface<InvalidIndexCase>
{
};

// Valid scale and octave indexes are 0–5, so 6, 7, 9 and −1 are refused; template numbers 20 and
// 25 are refused by both editors.
const InvalidIndexCase invalidIndexCases[] = {
    {"selectScale7", [] { scaleEditor().selectForEditing(7); }, "TuneScale Change invalid:007\n"},
    {"selectScale6", [] { scaleEditor().selectForEditing(6); }, "TuneScale Change invalid:006\n"},
    {"selectScaleNegative", [] { scaleEditor().selectForEditing(-1); }, "TuneScale Change invalid:-01\n"},
    {"selectOctave6", [] { octaveEditor().selectForEditing(6); }, "TuneOct Change invalid:006\n"},
    {"commitScale6", [] { scaleEditor().commitToLibrary(6); }, "setTuneScaleToTuningList:006\n"},
    {"commitOctave9", [] { octaveEditor().commitToLibrary(9); }, "setTuneOctToTuningList:009\n"},
    {"scaleTemplate20", [] { scaleEditor().applyTemplate(20); }, "Preset Numbre is invalid:020\n"},
    {"octaveTemplate25", [] { octaveEditor().applyTemplate(25); }, "Preset Numbre is invalid:025\n"},
};
} // namespace

TEST_P(InvalidIndexTest, printsTheLineAndChangesNothing)
{
    // Both buffers are edited first, so a refused call that reloaded or reset them would be
    // visible.
    scaleEditor().setDisplayedCents(10, 30);
    octaveEditor().setDisplayedCents(1, 30);
    // Copies the buffers into plain tune objects for the later comparison.
    const p40716_data::TuneScaleData scaleBuffer = scaleEditor();
    const p40716_data::TuneOctData octaveBuffer = octaveEditor();
    const auto libraryBefore = testsupport::centerLibrary();

    // Capturing only around the call keeps any set-up output out of the comparison.
    testing::internal::CaptureStdout();
    GetParam().call();
    EXPECT_EQ(GetParam().expectedLine, testing::internal::GetCapturedStdout());

    EXPECT_EQ(scaleBuffer.getNotes(), scaleEditor().getNotes());
    EXPECT_EQ(octaveBuffer.getNotes(), octaveEditor().getNotes());
    // The edited index stays at 0, its value after the reset.
    EXPECT_EQ(0, scaleEditor().getEditedIndex());
    EXPECT_EQ(0, octaveEditor().getEditedIndex());
    EXPECT_EQ(libraryBefore, testsupport::centerLibrary());
    // A refused call records no undo step.
    EXPECT_FALSE(testsupport::centerUndoManager().canUndo());
}

// The case names double as test names.
INSTANTIATE_TEST_SUITE_P(Indexes, InvalidIndexTest, ::testing::ValuesIn(invalidIndexCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

namespace
{
// How a stored fraction is shown: note plus cents from -50 to +49.
struct DisplayCase
{
    // Key 60 keeps its initial semitone 60, so expectedNote is 60, or 61 when the fraction shifts
    // it.
    int fraction;
    int expectedNote;
    int expectedCents;
};

void PrintTo(const DisplayCase& row, std::ostream* out)
{
    *out << "fraction " << row.fraction;
}

class DisplayedPitchTest : public TuningEditorModelTest, public ::testing::WithParamInterface<DisplayCase>
{
};

const DisplayCase displayCases[] = {
    {0, 60, 0}, {8110, 60, 49}, {8111, 61, -50}, {16383, 61, 0}, {13107, 61, -20},
};
} // namespace

TEST_P(DisplayedPitchTest, noteAndCentsCanBeReadInEitherOrder)
{
    // Changes only the fraction of key 60.
    scaleEditor().setFractionDirect(60, GetParam().fraction);
    // Reading note, cents and note again shows that neither getter depends on the other having run
    // first.
    EXPECT_EQ(GetParam().expectedNote, scaleEditor().getDisplayedNote(60)) << "note read first";
    EXPECT_EQ(GetParam().expectedCents, scaleEditor().getDisplayedCents(60));
    EXPECT_EQ(GetParam().expectedNote, scaleEditor().getDisplayedNote(60));
}

INSTANTIATE_TEST_SUITE_P(Fractions, DisplayedPitchTest, ::testing::ValuesIn(displayCases));

TEST_F(TuningEditorModelTest, negativeCentsShiftTheKeyUpAndTheNoteIsStoredBelow)
{
    // −20 cents stores 80 cents' worth, 13107, and shifts the key up.
    scaleEditor().setDisplayedCents(60, -20);
    EXPECT_EQ(13107, scaleEditor().getFraction(60));
    // The note setter consults the key's current fraction. With the shift, shown 61 stores 60;
    // after 49 cents, which does not shift, the same 61 stores 61. So set the cents before the
    // note.
    scaleEditor().setDisplayedNote(60, 61);
    EXPECT_EQ(60, scaleEditor().getSemitone(60));
    EXPECT_EQ(61, scaleEditor().getDisplayedNote(60));
    EXPECT_EQ(-20, scaleEditor().getDisplayedCents(60));

    scaleEditor().setDisplayedCents(60, 49);
    EXPECT_EQ(8028, scaleEditor().getFraction(60));
    scaleEditor().setDisplayedNote(60, 61);
    EXPECT_EQ(61, scaleEditor().getSemitone(60));
}

TEST_F(TuningEditorModelTest, octaveNotesBelowCAreSignedPositions)
{
    // −10 cents shifts the key, so shown note 0 stores −1, which as a 7-bit octave semitone is
    // 0x7F.
    octaveEditor().setDisplayedCents(0, -10);
    octaveEditor().setDisplayedNote(0, 0);
    EXPECT_EQ(0x7F, octaveEditor().getSemitone(0)) << "-1 in 7-bit two's complement";
    EXPECT_EQ(0, octaveEditor().getDisplayedNote(0));
    EXPECT_EQ(-10, octaveEditor().getDisplayedCents(0));
}

TEST_F(TuningEditorModelTest, selectingLoadsTheLibraryScaleIntoTheEditBuffer)
{
    // Changing the library slot first shows that the buffer really copies slot 3 rather than
    // keeping initial notes.
    testsupport::centerLibrary().scale(3).setSemitone(0, 5);
    scaleEditor().selectForEditing(3);
    EXPECT_EQ(3, scaleEditor().getEditedIndex());
    EXPECT_EQ(testsupport::centerLibrary().scale(3).getNotes(), scaleEditor().getNotes());
}

TEST_F(TuningEditorModelTest, editBufferReachesTheLibraryOnlyThroughCommit)
{
    scaleEditor().selectForEditing(2);
    scaleEditor().setDisplayedCents(64, 25);
    // The buffer change alone leaves library scale 2 as it was.
    EXPECT_NE(scaleEditor().getNotes(), testsupport::centerLibrary().scale(2).getNotes());
    scaleEditor().commitToLibrary(2);
    EXPECT_EQ(scaleEditor().getNotes(), testsupport::centerLibrary().scale(2).getNotes());
}

TEST_F(TuningEditorModelTest, commitKeepsTheScaleTexts)
{
    p40716_data::TuneScaleInformation texts;
    texts.setComment("mine");
    testsupport::centerLibrary().scale(1).setInformation(texts);
    scaleEditor().selectForEditing(1);
    // Commit copies the notes only; the texts of the library slot survive.
    scaleEditor().commitToLibrary(1);
    EXPECT_EQ(texts, testsupport::centerLibrary().scale(1).getInformation());
}

TEST_F(TuningEditorModelTest, templateOneGoesIntoTheLibraryAsOneUndoableEdit)
{
    // After reset the editor is at index 0, so the template lands in library scale 0 as one
    // undoable PasteTuneScale step.
    scaleEditor().applyTemplate(1);
    EXPECT_EQ(juce::String("PasteTuneScale"), testsupport::centerUndoManager().getUndoDescription());
    const auto& scale = testsupport::centerLibrary().scale(0);
    EXPECT_EQ(60, scale.getSemitone(61));
    EXPECT_EQ(0x59, scale.getFractionHigh(61));
    EXPECT_EQ(0x4D, scale.getFractionLow(61));

    // A single undo restores the initial equal-temperament notes.
    testsupport::centerUndoManager().undo();
    EXPECT_EQ(p40716_data::TuneScaleData().getNotes(), testsupport::centerLibrary().scale(0).getNotes());
}

TEST_F(TuningEditorModelTest, reverseTemplateOnAnOctaveCountsDownFromC)
{
    octaveEditor().selectForEditing(4);
    // Template 13 sets key k's semitone to −k for keys 0–11 and updates both library octave 4 and
    // the buffer.
    octaveEditor().applyTemplate(13);
    EXPECT_EQ(juce::String("PasteTuneOct"), testsupport::centerUndoManager().getUndoDescription());
    for (int key = 0; key < 12; ++key)
    {
        EXPECT_EQ(-key, testsupport::centerLibrary().octave(4).getSemitoneValue(key)) << "key " << key;
        EXPECT_EQ(-key, octaveEditor().getSemitoneValue(key)) << "key " << key;
    }
}

TEST_F(TuningEditorModelTest, resetIsAnUndoableReturnToEqualTemperament)
{
    p40716_data::TuneScaleData pure;
    p40716_data::TuningTemplates::applyToScale(1, pure);
    // Library scale 5 gets template 1 first, so the reset has something to undo.
    testsupport::centerLibrary().scale(5).assign(pure);
    scaleEditor().selectForEditing(5);

    // Reset writes equal temperament into the edited library slot, not only into the buffer.
    scaleEditor().resetEditBuffer();
    EXPECT_EQ(p40716_data::TuneScaleData().getNotes(), testsupport::centerLibrary().scale(5).getNotes());
    EXPECT_EQ(juce::String("PasteTuneScale"), testsupport::centerUndoManager().getUndoDescription());
    testsupport::centerUndoManager().undo();
    EXPECT_EQ(pure.getNotes(), testsupport::centerLibrary().scale(5).getNotes());
}

TEST_F(TuningEditorModelTest, octaveResetIsRecordedUnderTheOctaveName)
{
    octaveEditor().setDisplayedCents(2, 40);
    // Committing first makes library octave 0 differ from the initial table, so the reset is a
    // real change.
    octaveEditor().commitToLibrary(0);
    octaveEditor().resetEditBuffer();
    EXPECT_EQ(juce::String("PasteTuneOct"), testsupport::centerUndoManager().getUndoDescription());
    EXPECT_EQ(p40716_data::TuneOctData().getNotes(), testsupport::centerLibrary().octave(0).getNotes());
}

TEST_F(TuningEditorModelTest, nothingIsSentWhileTheProgramListPageIsShown)
{
    testsupport::RecordingLiveTransmission device;
    // While the program list page is shown, selecting and applying templates send nothing.
    ui::programListPageShown = true;
    scaleEditor().selectForEditing(1);
    scaleEditor().applyTemplate(3);
    octaveEditor().applyTemplate(3);
    EXPECT_TRUE(device.scales.empty());
    EXPECT_TRUE(device.octaves.empty());
}

TEST_F(TuningEditorModelTest, onTheMicrotuningPageEditsReachTheDevice)
{
    testsupport::RecordingLiveTransmission device;
    ui::programListPageShown = false;
    scaleEditor().selectForEditing(1);
    // Selection alone transmits the scale; clearing the record lets the next check see only the
    // template.
    ASSERT_FALSE(device.scales.empty()) << "selecting a scale sends it";
    device.scales.clear();

    scaleEditor().applyTemplate(3);
    ASSERT_FALSE(device.scales.empty());
    EXPECT_EQ(testsupport::centerLibrary().scale(1).getNotes(), device.scales.back().getNotes());
    // What is sent equals both the library slot and the template's notes.
    EXPECT_EQ(p40716_data::TuningTemplates::getNotes(3), device.scales.back().getNotes());

    octaveEditor().selectForEditing(2);
    octaveEditor().setDisplayedCents(5, 12);
    octaveEditor().commitToLibrary(2);
    ASSERT_FALSE(device.octaves.empty());
    // Committing an octave transmits the buffer's notes.
    EXPECT_EQ(octaveEditor().getNotes(), device.octaves.back().getNotes());
}

TEST_F(TuningEditorModelTest, observersHearAboutEditsAndUndoOnce)
{
    ScaleObserver observer;
    scaleEditor().applyTemplate(2);
    // Notifications are queued; pumping delivers exactly one for the template edit.
    testsupport::pumpMessages();
    EXPECT_EQ(1, observer.calls);

    testsupport::centerUndoManager().undo();
    testsupport::pumpMessages();
    // Undo notifies as well, once.
    EXPECT_EQ(2, observer.calls);
}

TEST_F(TuningEditorModelTest, redoAfterTheEditorMovedOnRestoresTheEditWithoutTouchingTheBuffer)
{
    scaleEditor().selectForEditing(0);
    scaleEditor().applyTemplate(1);
    const auto edited = testsupport::centerLibrary().scale(0).getNotes();
    // Undo first, so there is a step to redo.
    testsupport::centerUndoManager().undo();

    testsupport::centerLibrary().scale(4).setSemitone(0, 9);
    scaleEditor().selectForEditing(4);
    // Redo writes back into scale 0 even though the editor now edits scale 4; the buffer and index
    // stay on scale 4.
    testsupport::centerUndoManager().redo();
    EXPECT_EQ(edited, testsupport::centerLibrary().scale(0).getNotes());
    EXPECT_EQ(testsupport::centerLibrary().scale(4).getNotes(), scaleEditor().getNotes())
        << "the buffer still holds the scale being edited";
    EXPECT_EQ(4, scaleEditor().getEditedIndex());
}
