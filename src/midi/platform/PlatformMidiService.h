#pragma once

#include "midi/MidiService.h"

namespace midi
{
// The system's MIDI service, through the framework's MIDI devices (the ALSA sequencer on
// Linux, CoreMIDI on macOS). Port names are those the framework gives. The framework
// names its ports after the endpoints and its client after the application, so the
// names passed to createClient and to the port creation are not shown to the system.
class PlatformMidiService : public MidiService
{
public:
    std::unique_ptr<MidiClient> createClient(const juce::String& name, MidiSetupListener* listener) override;
    int getNumberOfSources() override;
    int getNumberOfDestinations() override;
    juce::String getSourceName(int index) override;
    juce::String getDestinationName(int index) override;

    // False when the system offers no MIDI service at all (on Linux: no ALSA sequencer).
    static bool isServicePresent();
};
} // namespace midi
