/*
 * Runs the device exchange commands through the communication manager and turns each result into a
 * line of the exchange status. A receive calls the manager into a local record and reports the
 * outcome. Only on success does it file a snapshot in the sound collection, hand the data to the
 * application's edit functions and announce the change. Every write goes through write, which
 * builds an optional backup guard from the preferences and wraps it in a collection-feeding keeper
 * when a feed is installed. It then chooses one of three reports by the outcome. The manager's
 * last outcome is read after each exchange, so reports must follow the call that produced them.
 */
#include "app/p40716/command/DeviceCommands.h"

#include "app/DataChangeBroadcaster.h"
#include "app/FileDiscardChecker.h"
#include "app/p40716/EditTransactions.h"
#include "app/p40716/backup/BackupFolder.h"
#include "app/p40716/collection/CollectionFeed.h"
#include "app/p40716/collection/SnapshotKeepingBackup.h"
#include "app/p40716/command/SelectedPrograms.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/report/ExchangeReport.h"
#include "app/p40716/report/ExchangeStatus.h"
#include "app/uistate/EditorPageState.h"
#include "data/p40716/DataCenter.h"
#include "data/p40716/LibraryComparison.h"
#include "midi/p40716/process/GuardedWriteProcess.h"
#include "midi/p40716/process/MidiCommunicationManager.h"
#include "midi/p40716/process/TransmitCurrentTuneOctProcess.h"
#include "midi/p40716/process/TransmitCurrentTuneScaleProcess.h"

namespace p40716_menu
{
namespace
{
using p40716_data::DeviceMemoryItems;
namespace report = p40716_application::exchange_report;

p40716_data::LibraryData& editedLibrary()
{
    return p40716_data::DataCenter::getInstance()->library();
}

// The line of the last exchange, with the steps it asked or sent again; the backup's whole
// path goes to the tooltip.
void showStatus(const juce::String& text, bool failed, const p40716_midi::MidiCommunicationManager& manager,
                const juce::Array<juce::File>& backupFiles = {})
{
    // The retries come from the manager's last outcome, so showStatus has to be called right after
    // the exchange it reports, before anything else runs on the manager.
    const auto line = report::withRetries(text, manager.getLastOutcome().retries);
    const auto path = report::backupPath(backupFiles);
    // With no backup path the tooltip is the status line alone; otherwise it is the line, a
    // newline, then the path.
    p40716_application::ExchangeStatus::getInstance()->set(line, failed,
                                                           path.isEmpty() ? line : line + "\n" + path);
}

// What a receive brought, as a snapshot of the synth in the sound collection.
void addToCollection(const DeviceMemoryItems& items, const p40716_data::LibraryData& received)
{
    // Without an installed feed no snapshot is made, and the receive goes on regardless.
    if (auto* feed = p40716_application::CollectionFeed::installed())
        feed->addSnapshot(p40716_file::contentsOf(items, received));
}

// The manager's exchange calls return 0 on success; every result below is compared against this.
constexpr int succeeded = 0;
} // namespace

DeviceCommands::DeviceCommands(p40716_midi::MidiCommunicationManager& managerToUse,
                               CommandInteraction& interactionToUse,
                               p40716_preferences::PreferencesData& preferencesToUse)
    : manager(managerToUse), interaction(interactionToUse), preferences(preferencesToUse)
{
}

juce::File DeviceCommands::backupFolder(const p40716_preferences::PreferencesData& preferences)
{
    const auto settingsFolder = preferences.getPreferencesFolder();
    // An empty settings folder gives an empty File, which write takes as "no backup possible" even
    // when the preference asks for one.
    return settingsFolder == juce::File()
               ? juce::File()
               : settingsFolder.getChildFile(p40716_application::BackupFolder::folderName);
}

void DeviceCommands::reportReceived(bool received, const DeviceMemoryItems& items)
{
    // A failed receive goes to reportFailure with no backup files, since receives keep none.
    if (received)
        showStatus(report::received(items, manager.getLastOutcome().milliseconds), false, manager);
    else
        reportFailure();
}

void DeviceCommands::reportFailure(const juce::Array<juce::File>& backupFiles)
{
    // Title, time, message and detail all describe the failed exchange; any backup files are named
    // in the report and their path goes to the tooltip.
    const auto& outcome = manager.getLastOutcome();
    showStatus(
        report::failed(outcome.title, outcome.milliseconds, outcome.message, outcome.detail, backupFiles),
        true, manager, backupFiles);
}

void DeviceCommands::receiveLibrary()
{
    // Any answer but goOn, such as cancelling the unsaved-changes question, ends the command
    // before any MIDI traffic.
    if (application::FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
        return;

    p40716_data::LibraryData received;
    // The receive fills a local library, so a failed receive leaves the document as it was.
    const bool ok = manager.receiveLibrary(received) == succeeded;
    reportReceived(ok, DeviceMemoryItems::everything());
    // The status is reported before the early return, so a failure is shown even though nothing is
    // adopted.
    if (!ok)
        return;
    addToCollection(DeviceMemoryItems::everything(), received);
    p40716_application::receiveLibrary(received);
    // Listeners hear of the change only after the received library was adopted, so they redraw
    // from the new data.
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
}

void DeviceCommands::write(DeviceMemoryItems items)
{
    // Declining ends the write before any backup folder object is made.
    if (!interaction.confirmWrite())
        return;

    std::unique_ptr<p40716_application::BackupFolder> backup;
    const auto folder = backupFolder(preferences);
    // A backup is made only when the preference (on by default) allows it and a settings folder
    // exists; otherwise backup stays null.
    if (preferences.getBool(p40716_preferences::keys::backupBeforeWriting, true) && folder != juce::File())
        backup = std::make_unique<p40716_application::BackupFolder>(folder);
    // Reading back what was written is off unless the preference turns it on.
    const bool verify = preferences.getBool(p40716_preferences::keys::verifyAfterWriting, false);

    // What the backup receives goes to the sound collection as well.
    std::unique_ptr<p40716_midi::WriteBackupKeeper> keeper;
    // The keeper needs both a feed and a backup; with either missing it stays null.
    if (auto* feed = p40716_application::CollectionFeed::installed(); feed != nullptr && backup != nullptr)
        keeper = std::make_unique<p40716_application::SnapshotKeepingBackup>(*backup, *feed);
    // The guard is the keeper if there is one, else the bare backup, else null; the keeper refers
    // to the backup, so both must outlive the write below.
    auto* guard = keeper != nullptr ? keeper.get() : backup.get();

    // {guard, verify} tells the manager what to back up before writing and whether to read back
    // afterwards.
    const bool ok = manager.writeGuarded(items, editedLibrary(), {guard, verify}) == succeeded;
    // The files the backup kept are read even after a failed write, so every report can name what
    // was saved before the device was overwritten.
    const auto kept = backup != nullptr ? backup->getLastKept() : juce::Array<juce::File>();
    const auto& outcome = manager.getLastOutcome();
    // A failed read-back means the data was sent but did not match. It gets its own report instead
    // of the generic failure, yet is still shown as failed.
    if (ok)
        showStatus(report::wrote(items, outcome.milliseconds, verify, kept), false, manager, kept);
    else if (outcome.code == midi::MidiCommunicationErrorCode::VerifyReadBackFailed)
        showStatus(report::writtenButNotVerified(outcome.title, outcome.milliseconds, outcome.message,
                                                 outcome.detail, kept),
                   true, manager, kept);
    else
        reportFailure(kept);
}

void DeviceCommands::writeLibrary()
{
    // The whole device memory: every program, scale and octave.
    write(DeviceMemoryItems::everything());
}

void DeviceCommands::receiveSelectedPrograms()
{
    const auto numbers = selectedProgramNumbers();
    // With nothing selected the command does nothing and sends nothing.
    if (numbers.empty())
        return;

    p40716_data::LibraryData received;
    const bool ok = manager.receiveSelectedPrograms(numbers, received) == succeeded;
    reportReceived(ok, DeviceMemoryItems::programList(numbers));
    if (!ok)
        return;
    addToCollection(DeviceMemoryItems::programList(numbers), received);

    // Each selected number is paired with the program received at that same place; the selection
    // {4, 17} gives (4, received program 4) and (17, received program 17).
    std::vector<p40716_application::ProgramPlacement> placements;
    for (const auto number : numbers)
        placements.push_back({number, received.program(number)});
    // All placements go in one call, so the whole receive is a single edit.
    p40716_application::writePrograms(p40716_application::ProgramWrite::receiveSelectedPrograms, placements);
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
}

void DeviceCommands::writeSelectedPrograms()
{
    const auto numbers = selectedProgramNumbers();
    if (!numbers.empty())
        write(DeviceMemoryItems::programList(numbers));
}

void DeviceCommands::receiveTuning()
{
    const auto& target = ui::tuningEditorState;
    // The editor's target decides both what is asked for and which item the report names.
    if (target.isScaleTarget())
    {
        p40716_data::TuneScaleData received;
        const bool ok = manager.receiveTuneScale(target.scaleIndex(), received) == succeeded;
        reportReceived(ok, DeviceMemoryItems::userScale(target.scaleIndex()));
        // Only a successful receive is adopted; tunings are not sent to the sound collection.
        if (ok)
            p40716_application::receiveTuneScale(target.scaleIndex(), received);
    }
    else
    {
        p40716_data::TuneOctData received;
        const bool ok = manager.receiveTuneOct(target.octaveIndex(), received) == succeeded;
        reportReceived(ok, DeviceMemoryItems::userOctave(target.octaveIndex()));
        if (ok)
            p40716_application::receiveTuneOct(target.octaveIndex(), received);
    }
}

void DeviceCommands::writeTuning()
{
    const auto& target = ui::tuningEditorState;
    // Only the one user scale or user octave the editor shows is written.
    write(target.isScaleTarget() ? DeviceMemoryItems::userScale(target.scaleIndex())
                                 : DeviceMemoryItems::userOctave(target.octaveIndex()));
}

void DeviceCommands::transmitCurrentTuning()
{
    // Transmitting changes the device's sound, so it asks first like the writes do.
    if (!interaction.confirmWrite())
        return;
    const auto& target = ui::tuningEditorState;
    const auto& factory = manager.getFactory();
    // The process is built from the edited library's tuning, so it sends the current, possibly
    // unsaved, edits.
    const bool ok =
        (target.isScaleTarget() ? manager.runDialogExchange(factory.createTransmitCurrentTuneScaleProcess(
                                      editedLibrary().scale(target.scaleIndex())))
                                : manager.runDialogExchange(factory.createTransmitCurrentTuneOctProcess(
                                      editedLibrary().octave(target.octaveIndex())))) == succeeded;
    if (ok)
        showStatus(report::done(manager.getLastOutcome().title, manager.getLastOutcome().milliseconds), false,
                   manager);
    else
        reportFailure();
}

void DeviceCommands::compareWithDevice()
{
    p40716_data::LibraryData device;
    // A failed receive leaves nothing to compare; only the failure is reported.
    if (manager.receiveLibrary(device) != succeeded)
    {
        reportFailure();
        return;
    }
    // The device's contents reach the sound collection even though the document stays unchanged.
    addToCollection(DeviceMemoryItems::everything(), device);
    // The device keeps no programmer or comment texts: neither side's are compared.
    const auto comparison =
        p40716_data::LibraryComparison::compare(p40716_data::LibraryContents::whole(editedLibrary(), false),
                                                p40716_data::LibraryContents::whole(device, false));
    showStatus(report::compared(comparison, manager.getLastOutcome().milliseconds), false, manager);
    // The status line is set first, then the comparison is shown with both libraries.
    interaction.showComparison(comparison, editedLibrary(), device);
}
} // namespace p40716_menu
