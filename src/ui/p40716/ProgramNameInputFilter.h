#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace p40716_ui
{
// What a text editor for a program name lets in while the user types or pastes: only the
// characters the device shows, and no more than the record's 12. The name edited in the
// list and the one in the rename dialog share it, so both take the same names.
class ProgramNameInputFilter : public juce::TextEditor::LengthAndCharacterRestriction
{
public:
    ProgramNameInputFilter();
};
} // namespace p40716_ui
