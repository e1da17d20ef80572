#include "app/text/LocalizedText.h"
#include "midi/engine/TextLookup.h"
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// Core tests run headless: JUCE's message manager exists (async updaters, timers) but no
// GUI module is linked.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    juce::ScopedJuceInitialiser_GUI juce;
    midi::installTextLookup(&localizedText);
    return RUN_ALL_TESTS();
}
