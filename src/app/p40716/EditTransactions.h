#pragma once

#include "data/p40716/LibraryData.h"

#include <vector>

namespace p40716_application
{
// The names under which library edits appear in the undo history.
namespace transaction
{
inline constexpr const char* pasteProgramName = "PasteProgramName";
inline constexpr const char* pasteProgramData = "PasteProgramData";
inline constexpr const char* pasteProgramTuning = "PasteProgramTuning";
inline constexpr const char* cutProgramData = "CutProgramData";
inline constexpr const char* clearProgramData = "ClearProgramData";
inline constexpr const char* loadProgram = "LoadProgram";
inline constexpr const char* loadTuneScale = "LoadTuneScale";
inline constexpr const char* loadTuneOct = "LoadTuneOct";
inline constexpr const char* receiveLibrary = "Receive Library";
inline constexpr const char* receiveSelectedPrograms = "Receive Selected Programs";
inline constexpr const char* receiveTuneScale = "Receive Tune Scale";
inline constexpr const char* receiveTuneOct = "Receive Tune Oct";
inline constexpr const char* pasteTuneScale = "PasteTuneScale";
inline constexpr const char* pasteTuneOct = "PasteTuneOct";
inline constexpr const char* dragInsert = "DragInsert";
inline constexpr const char* dragCopy = "DragCopy";
inline constexpr const char* dropPreset = "DropPreset";
inline constexpr const char* dragCopyPreset = "DragCopyPreset";
inline constexpr const char* importSyx = "ImportSyx";
inline constexpr const char* restoreVersion = "RestoreVersion";
inline constexpr const char* dropSound = "DropSound";
} // namespace transaction

// One program written into one place of the library.
struct ProgramPlacement
{
    int programIndex = 0;
    p40716_data::ProgramData program;
};

// Each function opens one named transaction in the undo manager and performs the edit actions
// that make it up, so one Undo takes the whole edit back. They return false when an action
// could not be performed (an undo or redo is running).

// Program list edits.
bool renameProgram(int programIndex, const juce::String& newName);            // "PasteProgramName"
bool pasteProgram(int programIndex, const p40716_data::ProgramData& program); // "PasteProgramData"
bool setProgramTuning(int programIndex, juce::uint8 scaleSet);                // "PasteProgramTuning"
bool cutProgram(int programIndex);                                            // "CutProgramData"
bool clearPrograms(const std::vector<int>& programIndices);                   // "ClearProgramData"

// The edits that write several programs at once, one set-program action per place.
enum class ProgramWrite
{
    receiveSelectedPrograms, // "Receive Selected Programs"
    dragInsert,              // "DragInsert"
    dragCopy,                // "DragCopy"
    dropPreset,              // "DropPreset"
    dragCopyPreset,          // "DragCopyPreset"
    dropSound                // "DropSound": sounds of the collection put into places
};

bool writePrograms(ProgramWrite kind, const std::vector<ProgramPlacement>& placements);

// Files and the device: a single record or the whole library from outside.
bool loadProgram(int programIndex, const p40716_data::ProgramData& program); // "LoadProgram"
bool loadTuneScale(int scaleIndex, const p40716_data::TuneScaleData& scale); // "LoadTuneScale"
bool loadTuneOct(int octaveIndex, const p40716_data::TuneOctData& octave);   // "LoadTuneOct"
bool receiveLibrary(const p40716_data::LibraryData& library);                // "Receive Library"
bool importDumps(const p40716_data::LibraryData& library);                   // "ImportSyx"
// A version of a place from the sound collection's history put back into it.
bool restoreVersion(int programIndex, const p40716_data::ProgramData& program); // "RestoreVersion"
bool receiveTuneScale(int scaleIndex, const p40716_data::TuneScaleData& scale); // "Receive Tune Scale"
bool receiveTuneOct(int octaveIndex, const p40716_data::TuneOctData& octave);   // "Receive Tune Oct"

// The tuning editor's edit buffer stored into the library.
bool storeTuneScaleEdit(int scaleIndex); // "PasteTuneScale"
bool storeTuneOctEdit(int octaveIndex);  // "PasteTuneOct"
// The same, as part of the transaction the history stands on (the caller knows it is its own
// step of the same kind): undo takes both back at once.
bool joinTuneScaleEdit(int scaleIndex);
bool joinTuneOctEdit(int octaveIndex);
} // namespace p40716_application
