#pragma once

#include "data/p40716/TuneOctData.h"
#include "data/p40716/TuneScaleData.h"

#include <juce_core/juce_core.h>

#include <functional>

namespace p40716_ui
{
// The tuning editor's way into the tuning being edited: the user scale or the user octave of
// the edit target, through the current-tuning models. Entries are scale keys 0...127 or
// octave keys 0...11; writes change the edit buffer only, storeUndoStep records it.
class EditedTuning
{
public:
    // Loads the target's tuning from the library into its model.
    void select();

    int getNote(int entry) const;
    int getCents(int entry) const;
    void setNote(int entry, int note);
    void setCents(int entry, int cents);

    // The initial tuning, as one undoable edit.
    void initialise();
    // The edit buffer into the library (and to the device while the page is shown).
    void storeBack();
    // The edit buffer into the library as one undo step "PasteTuneScale" or "PasteTuneOct".
    // Steps on one cent box (wheel steps, drags) less than a second apart are one undo step,
    // as long as the history still stands on the last of them.
    void storeUndoStep(int centBoxEntry = noCentBox);
    static constexpr int noCentBox = -1;
    static constexpr juce::uint32 joiningMs = 1000;

    // Milliseconds of a steady clock; tests give their own.
    using Clock = std::function<juce::uint32()>;
    void setClock(Clock clockToUse) { clock = std::move(clockToUse); }

    // The library's record as it was before a drag, put back before the drag's undo step is
    // recorded: refreshes during the drag have already stored the dragged values.
    void keepLibraryRecord();
    void restoreLibraryRecord();
    // A drag that ends where it began changes nothing: the kept record goes back into the
    // library and the edit buffer, which the refreshes during the drag filled with whole cents.
    void putBackKeptRecord();

private:
    Clock clock = [] { return juce::Time::getMillisecondCounter(); };
    // The last cent box step: which target and entry, when, and how many steps the history
    // held after it.
    struct CentBoxStep
    {
        bool scaleTarget = false;
        int targetIndex = -1;
        int entry = noCentBox;
        juce::uint32 time = 0;
        int historySteps = -1;
    };
    CentBoxStep lastCentBoxStep;

    p40716_data::TuneScaleData keptScale;
    p40716_data::TuneOctData keptOctave;
};
} // namespace p40716_ui
