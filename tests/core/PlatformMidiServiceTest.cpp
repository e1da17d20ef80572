/*
 * Checks how the platform MIDI service and the CVTRMidi wrapper behave on a system without a MIDI
 * service, and checks that endpoint indexes are bounds-checked. Without the service every call
 * fails or returns an empty value: no client, no endpoints, no ports, no system-exclusive send.
 * Disposing the client still reports success.
 */
#include "midi/platform/PlatformMidiService.h"
#include "midi/CVTRMidi.h"

#include <gtest/gtest.h>

namespace
{
TEST(PlatformMidiService, FailsCleanlyWithoutAMidiServiceOnTheSystem)
{
    // The checks below hold only when the system has no service, so the test is skipped wherever
    // one is present.
    if (midi::PlatformMidiService::isServicePresent())
        GTEST_SKIP() << "this system has a MIDI service";

    midi::PlatformMidiService service;
    EXPECT_EQ(service.createClient("MidiDevice", nullptr), nullptr);
    EXPECT_EQ(service.getNumberOfSources(), 0);
    EXPECT_EQ(service.getNumberOfDestinations(), 0);
    // An index with no endpoint gives an empty name rather than failing.
    EXPECT_EQ(service.getSourceName(0), "");

    CVTRMidi midi(service);
    EXPECT_FALSE(midi.createClient("MidiDevice"));
    // The wrapper keeps the reason of its last failure as readable text for the caller.
    EXPECT_EQ(midi.getLastFailureReason(), "Failed to call MIDIClientCreate().");
    EXPECT_FALSE(midi.openInput(0));
    EXPECT_FALSE(midi.openOutput(0));
    EXPECT_FALSE(midi.openInputByName(""));
    EXPECT_FALSE(midi.openOutputByName("quarvel - MIDI IN"));
    const juce::uint8 request[] = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    EXPECT_FALSE(midi.sendSysEx(request, 6));
    // Disposing succeeds even though no client was ever created, so teardown code need not check
    // first.
    EXPECT_TRUE(midi.disposeClient());
}

TEST(PlatformMidiService, RefusesIndexesPastTheLastEndpoint)
{
    midi::PlatformMidiService service;
    CVTRMidi midi(service);
    // The result is ignored, so this test passes whether or not the system has a MIDI service.
    midi.createClient("MidiDevice");
    // The endpoint count is one past the last valid index, and it is 0 when no endpoints exist, so
    // both opens must be refused.
    EXPECT_FALSE(midi.openInput(service.getNumberOfSources()));
    EXPECT_FALSE(midi.openOutput(service.getNumberOfDestinations()));
    EXPECT_FALSE(midi.isInputOpen());
    EXPECT_FALSE(midi.isOutputOpen());
}
} // namespace
