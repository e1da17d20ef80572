#include "cli/ResultKeepingProcess.h"

namespace cli
{
midi::MidiCommunicationError ResultKeepingProcess::execute()
{
    // The inner process checks its cancel requests on the thread that runs it.
    process.setThread(getThread());
    result.store(process.execute());
    ran.store(true);
    return result.load();
}
} // namespace cli
