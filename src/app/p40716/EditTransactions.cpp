/*
 * Turns each library edit into a named undo transaction. A transaction is opened on the
 * application undo manager, then one or more edit actions are performed into it, and the undo
 * manager takes ownership of each action. Single edits go through performOne, while clearPrograms
 * and writePrograms put several actions into one transaction. The join functions open none and add
 * to the transaction already open, and the bool results tell whether every action was performed.
 */
#include "app/p40716/EditTransactions.h"

#include "app/ApplicationUndoManager.h"
#include "app/p40716/action/InitializeProgramDataAction.h"
#include "app/p40716/action/SetLibraryDataAction.h"
#include "app/p40716/action/SetProgramDataAction.h"
#include "app/p40716/action/SetProgramNameAction.h"
#include "app/p40716/action/SetProgramTuningAction.h"
#include "app/p40716/action/SetTuneOctDataAction.h"
#include "app/p40716/action/SetTuneOctEditAction.h"
#include "app/p40716/action/SetTuneScaleDataAction.h"
#include "app/p40716/action/SetTuneScaleEditAction.h"

namespace p40716_application
{
namespace
{
// Opening the transaction before perform is what groups the following actions, so one Undo takes
// all of them back.
juce::UndoManager& beginTransaction(const char* name)
{
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction(name);
    return *undoManager;
}

// Gives each multi-program kind its history name. A value outside the enum trips the assertion in
// debug builds and falls back to the drag-copy name otherwise.
const char* transactionName(ProgramWrite kind)
{
    switch (kind)
    {
    case ProgramWrite::receiveSelectedPrograms:
        return transaction::receiveSelectedPrograms;
    case ProgramWrite::dragInsert:
        return transaction::dragInsert;
    case ProgramWrite::dragCopy:
        return transaction::dragCopy;
    case ProgramWrite::dropPreset:
        return transaction::dropPreset;
    case ProgramWrite::dragCopyPreset:
        return transaction::dragCopyPreset;
    case ProgramWrite::dropSound:
        return transaction::dropSound;
    }
    jassertfalse;
    return transaction::dragCopy;
}

// The undo manager owns the action from here on, also when perform fails and deletes it.
bool performOne(const char* name, juce::UndoableAction* action)
{
    return beginTransaction(name).perform(action);
}
} // namespace

bool renameProgram(int programIndex, const juce::String& newName)
{
    return performOne(transaction::pasteProgramName,
                      new p40716_action::SetProgramNameAction(programIndex, newName));
}

bool pasteProgram(int programIndex, const p40716_data::ProgramData& program)
{
    return performOne(transaction::pasteProgramData,
                      new p40716_action::SetProgramDataAction(programIndex, program));
}

bool setProgramTuning(int programIndex, juce::uint8 scaleSet)
{
    return performOne(transaction::pasteProgramTuning,
                      new p40716_action::SetProgramTuningAction(programIndex, scaleSet));
}

bool cutProgram(int programIndex)
{
    return performOne(transaction::cutProgramData,
                      new p40716_action::InitializeProgramDataAction(programIndex));
}

bool clearPrograms(const std::vector<int>& programIndices)
{
    // An empty list still opens a transaction and returns true.
    auto& undoManager = beginTransaction(transaction::clearProgramData);
    bool allPerformed = true;
    for (const auto programIndex : programIndices)
        allPerformed =
            undoManager.perform(new p40716_action::InitializeProgramDataAction(programIndex)) && allPerformed;
    return allPerformed;
}

bool writePrograms(ProgramWrite kind, const std::vector<ProgramPlacement>& placements)
{
    auto& undoManager = beginTransaction(transactionName(kind));
    bool allPerformed = true;
    // Duplicate places are both performed in order, so the later program wins; undo runs the
    // actions backwards and brings back the program from before the first.
    for (const auto& placement : placements)
        allPerformed = undoManager.perform(new p40716_action::SetProgramDataAction(placement.programIndex,
                                                                                   placement.program)) &&
                       allPerformed;
    return allPerformed;
}

bool loadProgram(int programIndex, const p40716_data::ProgramData& program)
{
    return performOne(transaction::loadProgram,
                      new p40716_action::SetProgramDataAction(programIndex, program));
}

bool loadTuneScale(int scaleIndex, const p40716_data::TuneScaleData& scale)
{
    return performOne(transaction::loadTuneScale,
                      new p40716_action::SetTuneScaleDataAction(scaleIndex, scale));
}

bool loadTuneOct(int octaveIndex, const p40716_data::TuneOctData& octave)
{
    return performOne(transaction::loadTuneOct, new p40716_action::SetTuneOctDataAction(octaveIndex, octave));
}

bool receiveLibrary(const p40716_data::LibraryData& library)
{
    return performOne(transaction::receiveLibrary, new p40716_action::SetLibraryDataAction(library));
}

// Same action as receiveLibrary; only the history name differs.
bool importDumps(const p40716_data::LibraryData& library)
{
    return performOne(transaction::importSyx, new p40716_action::SetLibraryDataAction(library));
}

bool restoreVersion(int programIndex, const p40716_data::ProgramData& program)
{
    return performOne(transaction::restoreVersion,
                      new p40716_action::SetProgramDataAction(programIndex, program));
}

bool receiveTuneScale(int scaleIndex, const p40716_data::TuneScaleData& scale)
{
    return performOne(transaction::receiveTuneScale,
                      new p40716_action::SetTuneScaleDataAction(scaleIndex, scale));
}

bool receiveTuneOct(int octaveIndex, const p40716_data::TuneOctData& octave)
{
    return performOne(transaction::receiveTuneOct,
                      new p40716_action::SetTuneOctDataAction(octaveIndex, octave));
}

// Opens a new transaction, so this store is its own undo step.
bool storeTuneScaleEdit(int scaleIndex)
{
    return performOne(transaction::pasteTuneScale, new p40716_action::SetTuneScaleEditAction(scaleIndex));
}

bool storeTuneOctEdit(int octaveIndex)
{
    return performOne(transaction::pasteTuneOct, new p40716_action::SetTuneOctEditAction(octaveIndex));
}

// No transaction is opened: the action joins the one currently open, so a single Undo takes it
// back with the step before.
bool joinTuneScaleEdit(int scaleIndex)
{
    return application::ApplicationUndoManager::getInstance()->perform(
        new p40716_action::SetTuneScaleEditAction(scaleIndex));
}

bool joinTuneOctEdit(int octaveIndex)
{
    return application::ApplicationUndoManager::getInstance()->perform(
        new p40716_action::SetTuneOctEditAction(octaveIndex));
}
} // namespace p40716_application
