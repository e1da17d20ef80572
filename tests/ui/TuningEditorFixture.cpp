/*
 * Sets up and tears down each tuning editor test around a freshly reset application state, and
 * drives the editor the way a user or the device would. SetUp clears the shared held notes, opens
 * the rig's ports and builds the editor on the rig's MIDI. TearDown destroys the editor before
 * resetting the state again. Each action helper acts, then pumps the message loop so queued
 * updates have landed before the test checks.
 */
#include "TuningEditorFixture.h"

#include "TuningEditorTesting.h"
#include "app/ApplicationUndoManager.h"
#include "data/p40716/DataCenter.h"
#include "midi/live/SharedNoteState.h"
#include "support/AppStateReset.h"
#include "support/MessagePump.h"

namespace testsupport
{
void TuningEditorFixture::SetUp()
{
    resetApplicationState();
    // Held notes and pitch classes live in a shared singleton, so they are cleared here to start
    // every test with all lights dark.
    midi::SharedNoteState::get().heldNotes.fill(false);
    midi::SharedNoteState::get().heldPitchClasses.fill(false);
    ASSERT_TRUE(rig.deviceManager->openPorts());
    editor = std::make_unique<TuningEditComponent>(rig.deviceManager->getMidi());
    pumpMessages();
}

void TuningEditorFixture::TearDown()
{
    editor.reset();
    resetApplicationState();
}

p40716_data::LibraryData& TuningEditorFixture::library()
{
    return p40716_data::DataCenter::getInstance()->library();
}

juce::StringArray TuningEditorFixture::undoSteps()
{
    return application::ApplicationUndoManager::getInstance()->getUndoDescriptions();
}

void TuningEditorFixture::undo()
{
    application::ApplicationUndoManager::getInstance()->undo();
    pumpMessages();
}

void TuningEditorFixture::click(juce::Button& button)
{
    button.triggerClick();
    pumpMessages();
}

void TuningEditorFixture::clickSection(int section)
{
    auto& keyboard = editor->getMiniKeyboard(section);
    const juce::Point<float> centre(keyboard.getWidth() / 2.0f, keyboard.getHeight() / 2.0f);
    // A press and a release at the same centre point with no drag make one plain click on that
    // section's mini keyboard.
    keyboard.mouseDown(leftMouseAt(keyboard, centre, centre, false));
    keyboard.mouseUp(leftMouseAt(keyboard, centre, centre, false));
    pumpMessages();
}

void TuningEditorFixture::playNote(int note, int velocity)
{
    // Status byte 0x90 is a MIDI note-on on channel 1, so a velocity of 0 here is read as a
    // note-off.
    const juce::uint8 message[] = {0x90, static_cast<juce::uint8>(note), static_cast<juce::uint8>(velocity)};
    rig.device->sendMessage(juce::MemoryBlock(message, sizeof(message)));
    pumpMessages();
}
} // namespace testsupport
