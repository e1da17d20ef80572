#include "app/text/LocalizedText.h"
#include "midi/engine/TextLookup.h"
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// The tool's tests run the built binary; JUCE is initialised here only for the fixtures the
// tests write and the exchanges they capture in process.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    juce::ScopedJuceInitialiser_GUI juce;
    midi::installTextLookup(&localizedText);
    return RUN_ALL_TESTS();
}
