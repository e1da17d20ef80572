/*
 * Shared steps of the device commands: it checks the device options, opens a DeviceConnection on
 * the platform or virtual MIDI service, prepares the virtual device, and runs one process built by
 * the caller's ProcessMaker through ExchangeRunner. runOn maps the resulting code to an Outcome
 * that carries the detail text to print. exchange loads the virtual state before the run, saves it
 * afterwards when asked, and then reports the outcome.
 */
#include "cli/DeviceExchangeCommand.h"

#include "app/text/LocalizedText.h"
#include "cli/DeviceConnection.h"
#include "cli/ExchangeRunner.h"
#include "cli/ExitStatus.h"
#include "cli/Failures.h"
#include "cli/FileKind.h"
#include "cli/ProgramNumber.h"
#include "file/FileErrorCodes.h"
#include "midi/engine/MidiCommunicationProcess.h"
#include "midi/p40716/process/MidiCommunicationProcessFactory.h"

namespace cli
{
namespace
{
namespace Code = midi::MidiCommunicationErrorCode;

// The value of --retries, or -1 when it is not a whole number from 0 to the most allowed.
int retriesOf(const juce::String& value)
{
    // Only a single digit reaches the range test: "", "-1", "03" and "12" all give -1 here, while
    // "3" goes on to the comparison below.
    if (value.isEmpty() || !value.containsOnly("0123456789") || value.length() > 1)
        return -1;
    const int retries = value.getIntValue();
    // The upper bound is the device manager's limit, not a number written here.
    return retries <= midi::MidiDeviceManager::maxStepRetries ? retries : -1;
}

// The file behind --virtual-device=STATE; none without a state.
juce::File stateFileOf(const Arguments& arguments)
{
    const auto state = arguments.getValue("--virtual-device");
    // An empty value, as a bare --virtual-device gives, yields the empty juce::File, which the
    // callers test for to mean no state file.
    return state.isEmpty() ? juce::File() : fileFromArgument(state);
}
} // namespace

struct DeviceExchangeCommand::Outcome
{
    midi::MidiCommunicationError code = Code::NoError;
    juce::String detail;
};

DeviceExchangeCommand::Outcome DeviceExchangeCommand::runOn(DeviceConnection& connection,
                                                            const Arguments& arguments, Console& console,
                                                            const ProcessMaker& makeProcess)
{
    // A device that was not found is reported with the same code as a port that will not open;
    // only the detail text tells the two apart.
    if (!connection.choosePorts(arguments.getValue("--in"), arguments.getValue("--out")))
        return {Code::FailedToOpenDialog, localizedText("ConnectionErrorNotFoundquarvel")};

    const p40716_midi::MidiCommunicationProcessFactory factory(connection.getDeviceManager());
    const auto process = makeProcess(factory);
    // The process stays alive in this scope after the run, so its own detail text can still be
    // read for the codes below.
    const auto code = ExchangeRunner(connection.getDeviceManager(), console).run(*process);
    if (code == Code::FailedToOpenDialog)
        return {code, localizedText("ConnectionErrorFailedToOpenPort")};
    // Backup and verify failures say more than their code: what failed, which items differ.
    if (code == Code::BackupFailed || code == Code::VerifyFailed || code == Code::VerifyReadBackFailed)
        return {code, process->getDetail()};
    // Every other code, NoError included, gets the generic detail for its code; exchange prints it
    // only when the code is not NoError.
    return {code, midi::getErrorDetailText(code)};
}

std::vector<OptionSpec> DeviceExchangeCommand::getOptions() const
{
    // --virtual-device takes an optional value, so both the bare flag and --virtual-device=STATE
    // parse.
    return {{"--program", OptionValue::Required},
            {"--virtual-device", OptionValue::Optional},
            {"--virtual-fault", OptionValue::Required},
            {"--retries", OptionValue::Required},
            {"--in", OptionValue::Required},
            {"--out", OptionValue::Required}};
}

juce::String DeviceExchangeCommand::getDeviceOptionsHelp()
{
    return "  --virtual-device        talk to the built-in virtual quarvel instead of a MIDI port\n"
           "  --virtual-device=STATE  the same, with the virtual quarvel's memory kept in the library\n"
           "                          file STATE (.qrvllib): loaded at the start when it exists, and\n"
           "                          saved back (programs and tunings; no texts) when the command ends\n"
           "  --virtual-fault=KIND    make the virtual quarvel misbehave, to see how failures look:\n"
           "                          silent, other-device, nak, broken, write-protect, store-differs,\n"
           "                          or flaky[:SEED[:RATE]]: a link that meets a message with a\n"
           "                          random fault at the chance RATE (0.01), the same for a seed\n"
           "  --retries N             how often a step that got no answer, or a broken one, is asked\n"
           "                          or sent again: 0 to 5 (default 3); a refusal is never retried\n"
           "  --in NAME --out NAME    the MIDI input and output to use, as 'qrvl device ports' lists\n"
           "                          them; without them the device search finds the quarvel\n"
           "\n"
           "A progress bar is drawn on standard error when it is a terminal; Ctrl-C cancels the\n"
           "exchange before its next step. A failure prints 'error N:' with the title of the\n"
           "communication error and its detail on the next line; exit status 1.\n";
}

juce::String DeviceExchangeCommand::checkDeviceOptions(const Arguments& arguments) const
{
    // The two port names are used as a pair, so naming only one of them is rejected; the checks
    // run in order and the first problem found is the one returned.
    if (arguments.has("--in") != arguments.has("--out"))
        return "--in and --out go together";
    if (arguments.has("--virtual-fault"))
    {
        if (!arguments.has("--virtual-device"))
            return "--virtual-fault needs --virtual-device";
        if (!VirtualQuarvel::isFaultName(arguments.getValue("--virtual-fault")))
            return "--virtual-fault takes one of: " + VirtualQuarvel::faultNames().joinIntoString(", ");
    }
    // A state file is accepted only as a library file; with no state, stateFileOf gives the empty
    // file and its kind is not checked.
    if (stateFileOf(arguments) != juce::File() && fileKindOf(stateFileOf(arguments)) != FileKind::Library)
        return "the state of the virtual device is a .qrvllib file";
    if (arguments.has("--retries") && retriesOf(arguments.getValue("--retries")) < 0)
        return "--retries takes a number from 0 to 5";
    if (arguments.has("--program") && programIndexOf(arguments.getValue("--program")) < 0)
        return "--program takes a number from 1 to 100";
    return {};
}

int DeviceExchangeCommand::exchange(const Arguments& arguments, Console& console,
                                    const ProcessMaker& makeProcess, bool savesState) const
{
    DeviceConnection connection(arguments.has("--virtual-device"));
    if (arguments.has("--retries"))
        connection.getDeviceManager().setStepRetries(retriesOf(arguments.getValue("--retries")));
    const auto state = stateFileOf(arguments);
    auto* quarvel = connection.getVirtualQuarvel();
    if (quarvel != nullptr)
    {
        // The fault is applied before the state is loaded; a state that fails to load ends the
        // command before any MIDI is exchanged.
        if (arguments.has("--virtual-fault"))
            quarvel->applyFault(arguments.getValue("--virtual-fault"));
        if (state != juce::File())
        {
            const int readCode = quarvel->load(state);
            if (readCode != file::ReadErrorNoError)
                return failRead(console, readCode);
        }
    }

    const auto outcome = runOn(connection, arguments, console, makeProcess);

    // The state is saved after the exchange whether it succeeded or not; a failed save returns
    // here first, so it is reported instead of the exchange's own failure.
    if (savesState && quarvel != nullptr && state != juce::File())
    {
        const int writeCode = quarvel->save(state);
        if (writeCode != file::WriteErrorNoError)
            return failWrite(console, writeCode);
    }
    if (outcome.code != Code::NoError)
        return console.fail(outcome.code, midi::getErrorTitleText(outcome.code), outcome.detail);
    return ExitSuccess;
}
} // namespace cli
