#include "ui/programlist/ProgramListItemLabel.h"

#include "ui/programlist/ProgramListItemColours.h"

namespace
{
const juce::Colour renameFrameColour(0xffc8c8c8);
}

ProgramListItemLabel::ProgramListItemLabel()
{
    setColour(juce::Label::textColourId, juce::Colour(0xff808080));
    setColour(juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    setColour(juce::Label::outlineColourId, juce::Colours::transparentBlack);
    // Double click only, and leaving the editor without Return keeps the old name.
    setEditable(false, true, true);
    setSize(220, 25);
}

void ProgramListItemLabel::setSelected(bool isSelected)
{
    selected = isSelected;
    setColour(juce::Label::textColourId, programListItemTextColour(selected));
}

void ProgramListItemLabel::editorShown(juce::TextEditor* textEditor)
{
    textEditor->setColour(juce::TextEditor::textColourId, juce::Colours::white);
    textEditor->setColour(juce::TextEditor::highlightColourId, juce::Colour(0xff555555));
    textEditor->setColour(juce::TextEditor::highlightedTextColourId, juce::Colours::white);
    textEditor->setColour(juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    // A visible frame tells the user that the name is being edited.
    textEditor->setColour(juce::TextEditor::outlineColourId, renameFrameColour);
    textEditor->setColour(juce::TextEditor::focusedOutlineColourId, renameFrameColour);
    textEditor->setColour(juce::TextEditor::shadowColourId, juce::Colours::transparentBlack);
    textEditor->applyColourToAllText(juce::Colours::white);
    // The listeners learn about the editor too (the list limits what it takes).
    juce::Label::editorShown(textEditor);
}

void ProgramListItemLabel::editorAboutToBeHidden(juce::TextEditor*)
{
    setColour(juce::Label::textColourId, programListItemTextColour(selected));
}
