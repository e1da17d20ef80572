#pragma once

namespace ui
{
// True while the "PROGRAM LIST" page is the selected page. The tuning models send the tuning
// being edited to the device only while it is false.
inline bool programListPageShown = true;

// The tuning editor's process-wide selection, read by the tuning commands and dialogs and
// the note monitor; the tuning models are told the index when a target is chosen.
struct TuningEditorState
{
    // 0...5: user octave 1...6; 6...11: user scale 1...6.
    int editTarget = 6;
    // Octave section 0...10 of a user scale shown on the keyboard.
    int scaleSection = 5;
    // A value box changed the tuning since the last refresh.
    bool tuningEdited = false;
    // Set once a target was chosen by button or after a library data change; never cleared.
    bool tuningTargetChosen = false;

    bool isScaleTarget() const { return editTarget >= 6; }
    int scaleIndex() const { return editTarget - 6; }
    int octaveIndex() const { return editTarget; }
};

inline TuningEditorState tuningEditorState;
} // namespace ui
