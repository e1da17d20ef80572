#pragma once

#include "ui/dialog/DialogContentComponent.h"

#include <optional>

namespace ui
{
// A dialog that asks for one line of text: the field, OK and Cancel right-aligned below it.
// Return in the field is OK; OK ends with 1, Cancel, Escape and the close button with 0.
class TextQuestionComponent : public DialogContentComponent
{
public:
    static constexpr int width = 340;

    explicit TextQuestionComponent(const juce::String& initialText);

    // Shows the question titled as given; the typed text on OK, nothing otherwise (also while
    // another dialog is showing, when nothing is shown).
    static std::optional<juce::String> ask(const juce::String& title, const juce::String& initialText);

    juce::TextEditor& getField() { return field; }
    juce::TextButton& getOkButton() { return okButton; }
    juce::TextButton& getCancelButton() { return cancelButton; }

    void resized() override;

private:
    juce::TextEditor field;
    juce::TextButton okButton;
    juce::TextButton cancelButton;
};
} // namespace ui
