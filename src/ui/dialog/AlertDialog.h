#pragma once

#include <juce_core/juce_core.h>

// The message boxes of the program. Each takes the modal dialog scope: while another dialog
// is showing, nothing is shown and the operation gives its "cancelled" answer.
class AlertDialog
{
public:
    // One OK button. Used for read and write errors, usually titled localizedText("CommonErrorDialogTitle").
    static void showMessage(const juce::String& title, const juce::String& message);
    // The same box shown also while a dialog is showing: for an error of an action started
    // from inside that dialog, which would otherwise go unreported.
    static void showMessageOverDialog(const juce::String& title, const juce::String& message);
    // True exactly when OK was pressed.
    static bool showOkCancel(const juce::String& title, const juce::String& message);
    // 1 Yes, 2 No, 0 Cancel (also Escape, the close button, or nothing shown).
    static int showYesNoCancel(const juce::String& title, const juce::String& message);

    static constexpr int yes = 1;
    static constexpr int no = 2;
    static constexpr int cancel = 0;

private:
    static int show(int kind, const juce::String& title, const juce::String& message,
                    bool overOpenDialog = false);
};
