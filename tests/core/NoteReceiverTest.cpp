/*
 * Sends note messages from a virtual device through the opened ports to a NoteOnOffReceiver and
 * checks that they change the shared note state and reach a listener. Incoming notes are held in a
 * ring until pumpMessages runs the message thread, which applies them to the held notes and pitch
 * classes and notifies the listener. The fixture clears the shared state first, because
 * SharedNoteState::get() returns one object that lives across tests. A display scope limits
 * pitch-class changes to one octave, and ring overflow keeps only the notes written since the
 * write index last wrapped.
 */
#include "midi/live/SharedNoteState.h"
#include "midi/p40716/live/NoteOnOffReceiver.h"
#include "support/ExchangeRig.h"
#include "support/FakeMidiClock.h"
#include "support/InlineScheduler.h"
#include "support/MessagePump.h"
#include "support/RecordingNoteListener.h"

#include <gtest/gtest.h>

// Notes played on the device, shown on the tuning editor's guides through the shared note
// state: queued on the MIDI thread, applied on the message thread.
namespace
{
using midi::SharedNoteState;

using NoteListener = testsupport::RecordingNoteListener;

class NoteReceiver : public testing::Test
{
protected:
    NoteReceiver()
    {
        // The receiver is built on the opened MIDI link, so the ports must be open before it
        // exists.
        EXPECT_TRUE(rig.deviceManager->openPorts());
        // SharedNoteState::get() is shared by every test, so notes left held by an earlier test
        // would otherwise show up here.
        state.heldNotes.fill(false);
        state.heldPitchClasses.fill(false);
        receiver = std::make_unique<p40716_midi::NoteOnOffReceiver>(rig.deviceManager->getMidi());
        receiver->addListener(&listener);
    }

    ~NoteReceiver() override
    {
        // The listener is removed before the receiver is destroyed, so no notification reaches the
        // fixture's recorder during teardown.
        receiver->removeListener(&listener);
        receiver.reset();
    }

    void send(std::initializer_list<juce::uint8> bytes)
    {
        const std::vector<juce::uint8> message(bytes);
        // Goes out through the virtual device, so it arrives as input on the receiver's port.
        rig.device->sendMessage(juce::MemoryBlock(message.data(), message.size()));
    }

    std::vector<int> heldNotes() const
    {
        std::vector<int> held;
        // Scans all 128 MIDI note numbers and returns the held ones in ascending order, matching
        // the order of NoteCase::held.
        for (int note = 0; note < 128; ++note)
            if (state.heldNotes[static_cast<size_t>(note)])
                held.push_back(note);
        return held;
    }

    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    testsupport::ExchangeRig rig{scheduler, clock};
    SharedNoteState& state = SharedNoteState::get();
    NoteListener listener;
    std::unique_ptr<p40716_midi::NoteOnOffReceiver> receiver;
};

// One row for the parameterised test: the messages sent in order, the held notes expected
// afterwards, and the note numbers the listener should see, one per note-on or note-off.
struct NoteCase
{
    const char* name;
    std::vector<std::vector<juce::uint8>> messages;
    std::vector<int> held;
    std::vector<int> notified;
};

void PrintTo(const NoteCase& c, std::ostream* os)
{
    *os << c.name;
}

class NoteMessages : public NoteReceiver, public testing::WithParamInterface<NoteCase>
{
};

TEST_P(NoteMessages, ChangeTheHeldNotesAndNotifyTheGuides)
{
    for (const auto& message : GetParam().messages)
        rig.device->sendMessage(juce::MemoryBlock(message.data(), message.size()));
    // Sending only queues the notes on the MIDI thread's side; nothing reaches the listener until
    // the message thread is pumped.
    EXPECT_TRUE(listener.notes.empty()) << "applied before the message thread ran";
    testsupport::pumpMessages();

    EXPECT_EQ(heldNotes(), GetParam().held);
    EXPECT_EQ(listener.notes, GetParam().notified);
}

INSTANTIATE_TEST_SUITE_P(
    NoteReceiver, NoteMessages,
    testing::Values(NoteCase{"NoteOn", {{0x90, 60, 100}}, {60}, {60}},
                    NoteCase{"NoteOnOfAnyChannel", {{0x99, 61, 1}}, {61}, {61}},
                    NoteCase{"NoteOff", {{0x90, 60, 100}, {0x80, 60, 64}}, {}, {60, 60}},
                    NoteCase{"NoteOnWithVelocity0IsANoteOff", {{0x9F, 62, 100}, {0x9F, 62, 0}}, {}, {62, 62}},
                    NoteCase{
                        "Chord", {{0x90, 60, 9}, {0x90, 64, 9}, {0x90, 67, 9}}, {60, 64, 67}, {60, 64, 67}},
                    NoteCase{"OtherMessagesAreIgnored", {{0xB0, 7, 100}, {0xC0, 5}, {0xE0, 0, 64}}, {}, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(NoteReceiver, PitchClassesFollowEveryNoteWhileAnOctaveIsEdited)
{
    send({0x90, 73, 100});
    testsupport::pumpMessages();

    // With the default scope every note counts, so note 73 sets pitch class 73 % 12 = 1.
    EXPECT_TRUE(state.heldPitchClasses[1]);
}

TEST_F(NoteReceiver, WhileAScaleIsEditedOnlyTheShownOctaveChangesPitchClasses)
{
    // Limits pitch-class changes to keyboard octave 5: note 61 lies in it, while 73 does not,
    // although both have pitch class 1.
    receiver->setDisplayScope({true, 5});

    send({0x90, 73, 100});
    testsupport::pumpMessages();
    EXPECT_FALSE(state.heldPitchClasses[1]) << "note 73 lies outside keyboard octave 5";
    EXPECT_TRUE(state.heldNotes[73]);

    send({0x90, 61, 100});
    testsupport::pumpMessages();
    EXPECT_TRUE(state.heldPitchClasses[1]);
    EXPECT_TRUE(state.heldNotes[61]);

    send({0x80, 73, 0});
    testsupport::pumpMessages();
    EXPECT_TRUE(state.heldPitchClasses[1]) << "the note-off of 73 changes no pitch class either";
    EXPECT_FALSE(state.heldNotes[73]);
}

TEST_F(NoteReceiver, SixHundredNotesBeforeTheMessageThreadRunsLeaveOnlyTheLast88)
{
    for (int i = 0; i < 600; ++i)
        send({0x90, static_cast<juce::uint8>(i % 128), 100});
    // 600 − 512 = 88, so the write index has wrapped once after 512 writes, and only the notes
    // written since then remain to be applied.
    EXPECT_EQ(state.writeIndex.load(), 88);
    testsupport::pumpMessages();

    ASSERT_EQ(listener.notes.size(), 88u);
    // The first kept note is the 513th sent, i = 512, whose number is 512 % 128 = 0; the last is
    // 599 % 128 = 87.
    EXPECT_EQ(listener.notes.front(), 512 % 128);
    EXPECT_EQ(listener.notes.back(), 599 % 128);
}

TEST_F(NoteReceiver, ASecondReceiverEmptiesTheRing)
{
    send({0x90, 60, 100});
    // The second receiver is built before the message thread runs, and the queued note is lost, so
    // note 60 never becomes held.
    p40716_midi::NoteOnOffReceiver second(rig.deviceManager->getMidi());
    testsupport::pumpMessages();

    EXPECT_TRUE(listener.notes.empty());
    EXPECT_FALSE(state.heldNotes[60]);
}
} // namespace
