#include "app/text/LocalizedText.h"
#include "cli/Console.h"
#include "cli/Tool.h"
#include "cli/platform/StandardStreams.h"
#include "midi/engine/TextLookup.h"

#include <iostream>
#include <juce_events/juce_events.h>

// qrvl: the command-line tool over the librarian's core.
int main(int argc, char* argv[])
{
    // The message manager exists for the core's asynchronous updates and the device search;
    // the singletons of the core are deleted when it goes.
    juce::ScopedJuceInitialiser_GUI framework;
    midi::installTextLookup(&localizedText);
    namespace streams = cli::standardstreams;
    streams::prepare();
    cli::Console console(std::cout, std::cerr, std::cin, streams::isErrorTerminal(),
                         streams::isInputTerminal());
    return cli::Tool().run(streams::readArguments(argc, argv), console);
}
