/*
 * Builds the write process for one kind of device memory and runs its phases on the inquired
 * channel: an optional backup receive handed to the keeper, the write from a copy of the source
 * library, and an optional read-back compared with what was written. Each phase runs the same
 * transferItems loop over programs, scales and octaves through its own LibraryTransfer, so a
 * failure or cancel in one phase stops the later ones. Failure notes set here are appended to the
 * failure detail by the base process.
 */
#include "midi/p40716/process/GuardedWriteProcess.h"

#include "data/p40716/LibraryComparison.h"
#include "midi/engine/TextLookup.h"
#include "midi/p40716/process/LibraryTransfer.h"
#include "midi/p40716/process/StepItem.h"
#include "midi/p40716/process/WriteBackupKeeper.h"

namespace p40716_midi
{
namespace
{
using p40716_data::DeviceMemoryItems;
using p40716_data::LibraryData;
namespace Code = midi::MidiCommunicationErrorCode;

// Everything has no title of its own: the switch breaks out, and everything, like any value not
// listed, gets the library title.
const char* titleKeyOf(DeviceMemoryItems::Kind kind)
{
    switch (kind)
    {
    case DeviceMemoryItems::Kind::programs:
        return "ConnectionWriteSelectedProgramTitle";
    case DeviceMemoryItems::Kind::scale:
        return "ConnectionWriteTuneScaleTitle";
    case DeviceMemoryItems::Kind::octave:
        return "ConnectionWriteTuneOctTitle";
    case DeviceMemoryItems::Kind::everything:
        break;
    }
    return "ConnectionWriteLibraryTitle";
}

// Scales and octaves share one status text; everything falls through to the library status.
const char* statusKeyOf(DeviceMemoryItems::Kind kind)
{
    switch (kind)
    {
    case DeviceMemoryItems::Kind::programs:
        return "CommunicationProcessWriteSelectedProgram";
    case DeviceMemoryItems::Kind::scale:
    case DeviceMemoryItems::Kind::octave:
        return "CommunicationProcessWriteTuning";
    case DeviceMemoryItems::Kind::everything:
        break;
    }
    return "CommunicationProcessWriteLibrary";
}

enum class Direction
{
    receive,
    write
};

// Runs the receive or write loops of the items' programs, scales and octaves in turn.
midi::MidiCommunicationError transferItems(LibraryTransfer& transfer, const DeviceMemoryItems& items,
                                           Direction direction)
{
    const bool receive = direction == Direction::receive;
    auto code = receive ? transfer.receivePrograms(items.programs) : transfer.writePrograms(items.programs);
    // Each kind runs only when the one before succeeded, so the first error code is returned
    // unchanged.
    if (code == Code::NoError)
        code = receive ? transfer.receiveScales(items.scales) : transfer.writeScales(items.scales);
    if (code == Code::NoError)
        code = receive ? transfer.receiveOctaves(items.octaves) : transfer.writeOctaves(items.octaves);
    // The loops return NoError when a cancel request stops them early, so endResult is asked
    // whether the run was cancelled.
    return code == Code::NoError ? transfer.endResult() : code;
}

// Only the places the items name, without texts: what the device holds.
p40716_data::LibraryContents contentsOf(const LibraryData& library, const DeviceMemoryItems& items)
{
    p40716_data::LibraryContents contents;
    contents.library = library;
    // Each number and index is used directly as a position in the contents' arrays, so they must
    // lie within them.
    for (const int number : items.programs)
        contents.programs[static_cast<size_t>(number)] = true;
    for (const int index : items.scales)
        contents.scales[static_cast<size_t>(index)] = true;
    for (const int index : items.octaves)
        contents.octaves[static_cast<size_t>(index)] = true;
    return contents;
}

void addDiffering(const std::vector<p40716_data::ComparedItem>& compared, DeviceMemoryItems::Kind kind,
                  juce::StringArray& names)
{
    // Only changed and moved items count as differing; the number is lowered by one to give the
    // index memoryItemText takes.
    for (const auto& item : compared)
        if (item.status == p40716_data::ComparisonStatus::changed ||
            item.status == p40716_data::ComparisonStatus::moved)
            names.add(memoryItemText(kind, item.number - 1));
}
} // namespace

juce::String memoryItemText(DeviceMemoryItems::Kind kind, int index)
{
    // Programs and everything both give a program step item.
    const auto stepKind = kind == DeviceMemoryItems::Kind::scale    ? StepItem::Kind::userScale
                          : kind == DeviceMemoryItems::Kind::octave ? StepItem::Kind::userOctave
                                                                    : StepItem::Kind::program;
    return stepItemText({stepKind, index});
}

GuardedWriteProcess::GuardedWriteProcess(midi::MidiDeviceManager& manager, DeviceMemoryItems itemsToWrite,
                                         const LibraryData& source, WriteGuards writeGuards)
    : DeviceExchangeProcess(manager, titleKeyOf(itemsToWrite.kind), statusKeyOf(itemsToWrite.kind), true),
      items(std::move(itemsToWrite)), written(source), guards(writeGuards)
{
}

midi::MidiCommunicationError GuardedWriteProcess::executeSteps(int channel)
{
    // Without a backup keeper the write starts at once; each later phase runs only after the one
    // before returned NoError.
    auto code = guards.backup != nullptr ? receiveBackup(channel) : Code::NoError;
    if (code == Code::NoError)
        code = write(channel);
    if (code == Code::NoError && guards.verify)
        code = verify(channel);
    return code;
}

midi::MidiCommunicationError GuardedWriteProcess::receiveBackup(int channel)
{
    setMessage(midi::lookUpText("CommunicationProcessBackup"));
    LibraryData overwritten;
    LibraryTransfer transfer(*this, deviceManager, channel, overwritten);
    const auto code = transferItems(transfer, items, Direction::receive);
    // A cancel during the backup stays Canceled instead of turning into BackupFailed, so the base
    // process reports it as a cancel.
    if (code == Code::Canceled)
        return code;
    if (code != Code::NoError)
    {
        // The detail says why the backup could not be received.
        setFailureNote(midi::getErrorTitleText(code) + " " + midi::getErrorDetailText(code));
        return Code::BackupFailed;
    }
    const auto kept = guards.backup->keepBackup(items, overwritten);
    if (kept.failed())
    {
        setFailureNote(kept.getErrorMessage());
        return Code::BackupFailed;
    }
    return Code::NoError;
}

midi::MidiCommunicationError GuardedWriteProcess::write(int channel)
{
    // Puts the write status back in place of the backup message the previous phase showed.
    setMessage(midi::lookUpText(statusKeyOf(items.kind)));
    LibraryTransfer transfer(*this, deviceManager, channel, written);
    return transferItems(transfer, items, Direction::write);
}

midi::MidiCommunicationError GuardedWriteProcess::verify(int channel)
{
    setMessage(midi::lookUpText("CommunicationProcessVerify"));
    LibraryData readBack;
    LibraryTransfer transfer(*this, deviceManager, channel, readBack);
    const auto code = transferItems(transfer, items, Direction::receive);
    if (code != Code::NoError)
    {
        // The write itself succeeded: the failure must not read as a failed write.
        setFailureNote((midi::getErrorTitleText(code) + " " + midi::getErrorDetailText(code)).trim());
        return Code::VerifyReadBackFailed;
    }

    // Both sides mark only the places the items name, one from the written copy and one from the
    // read-back library.
    const auto comparison =
        p40716_data::LibraryComparison::compare(contentsOf(written, items), contentsOf(readBack, items));
    // Cleared first so a second verify does not keep names from the first.
    differingItems.clear();
    addDiffering(comparison.programs, DeviceMemoryItems::Kind::programs, differingItems);
    addDiffering(comparison.scales, DeviceMemoryItems::Kind::scale, differingItems);
    addDiffering(comparison.octaves, DeviceMemoryItems::Kind::octave, differingItems);
    if (differingItems.isEmpty())
        return Code::NoError;

    auto named = differingItems;
    // Keeps the first maxNamedItems names: with five differing items the note names the first
    // three followed by ", ...".
    named.removeRange(maxNamedItems, named.size());
    setFailureNote(named.joinIntoString(", ") + (differingItems.size() > maxNamedItems ? ", ..." : ""));
    return Code::VerifyFailed;
}
} // namespace p40716_midi
