#include "WindowManagerAtoms.h"
#include "app/text/LocalizedText.h"
#include "midi/engine/TextLookup.h"
#include "support/InProcessMidiPorts.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

// GUI tests need the framework's GUI side (fonts, look-and-feel, windows); run them under
// xvfb-run so a display exists.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testsupport::createWindowManagerAtoms();
    juce::ScopedJuceInitialiser_GUI juce;
    midi::installTextLookup(&localizedText);
    // No test reaches the platform's MIDI: whichever test first makes the device manager, it
    // opens in-process ports, so the tests do not depend on their order.
    testsupport::useInProcessMidiPorts();
    return RUN_ALL_TESTS();
}
