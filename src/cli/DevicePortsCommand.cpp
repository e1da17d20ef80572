/*
 * Lists the source and destination names of the chosen MIDI service, platform or virtual, under
 * headings that name --in and --out, so the names can be copied into those options.
 */
#include "cli/DevicePortsCommand.h"

#include "cli/DeviceConnection.h"
#include "cli/ExitStatus.h"

namespace cli
{
namespace
{
juce::String portLines(const juce::StringArray& names)
{
    // An empty list still prints a placeholder line, so neither heading is left with nothing under
    // it.
    if (names.isEmpty())
        return "  (none)\n";
    juce::String lines;
    for (const auto& name : names)
        lines << "  " << name << "\n";
    return lines;
}
} // namespace

juce::String DevicePortsCommand::getDescription() const
{
    return "Lists the MIDI inputs and outputs of the system by the names that --in and --out of\n"
           "'qrvl device receive' and 'qrvl device write' take.\n"
           "\n"
           "  --virtual-device   list the ports of the built-in virtual quarvel instead\n";
}

int DevicePortsCommand::run(const Arguments& arguments, Console& console)
{
    DeviceConnection connection(arguments.has("--virtual-device"));
    auto& service = connection.getService();
    juce::StringArray inputs;
    // Names are read by index straight from the service; the device manager is not used and no
    // search runs.
    for (int i = 0; i < service.getNumberOfSources(); ++i)
        inputs.add(service.getSourceName(i));
    juce::StringArray outputs;
    for (int j = 0; j < service.getNumberOfDestinations(); ++j)
        outputs.add(service.getDestinationName(j));
    console.print("MIDI inputs (--in):\n" + portLines(inputs) + "MIDI outputs (--out):\n" +
                  portLines(outputs));
    return ExitSuccess;
}
} // namespace cli
