#include "app/text/LocalizedText.h"
#include "cli/Console.h"
#include "cli/Tool.h"
#include "midi/engine/TextLookup.h"

#include <iostream>
#include <juce_events/juce_events.h>
#include <unistd.h>

// qrvl: the command-line tool over the librarian's core.
int main(int argc, char* argv[])
{
    // The message manager exists for the core's asynchronous updates and the device search;
    // the singletons of the core are deleted when it goes.
    juce::ScopedJuceInitialiser_GUI framework;
    midi::installTextLookup(&localizedText);
    juce::StringArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments.add(juce::String::fromUTF8(argv[i]));

    cli::Console console(std::cout, std::cerr, std::cin, isatty(STDERR_FILENO) != 0,
                         isatty(STDIN_FILENO) != 0);
    return cli::Tool().run(arguments, console);
}
