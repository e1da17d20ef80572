/*
 * Runs one process through the headless runner, wrapped so that its result code is kept, and
 * watched for progress and Ctrl-C for the whole run.
 */
#include "cli/ExchangeRunner.h"

#include "cli/ProgressWatcher.h"
#include "cli/ResultKeepingProcess.h"
#include "midi/engine/HeadlessCommunicationRunner.h"

namespace cli
{
ExchangeRunner::ExchangeRunner(midi::MidiDeviceManager& manager, Console& consoleToUse)
    : deviceManager(manager), console(consoleToUse)
{
}

midi::MidiCommunicationError ExchangeRunner::run(midi::MidiCommunicationProcess& process)
{
    midi::HeadlessCommunicationRunner runner(deviceManager);
    ResultKeepingProcess keeper(process);
    ProgressWatcher watcher(process, console, [&runner] { runner.requestCancel(); });
    watcher.start();
    runner.runModal(keeper.getTitle(), keeper, false);
    watcher.finish();
    // If execute never ran, the keeper still holds its initial NoError, so the run gives
    // FailedToOpenDialog instead.
    return keeper.hasRun() ? keeper.getResult()
                           : static_cast<midi::MidiCommunicationError>(
                                 midi::MidiCommunicationErrorCode::FailedToOpenDialog);
}
} // namespace cli
