#include "ui/dialog/DialogContentComponent.h"

#include "ui/lookandfeel/Palette.h"

DialogContentComponent::DialogContentComponent()
{
    setLookAndFeel(&look.get());
}

DialogContentComponent::~DialogContentComponent()
{
    setLookAndFeel(nullptr);
}

void DialogContentComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(ui::palette::page));
}

void DialogContentComponent::endDialog(int result)
{
    if (auto* window = findParentComponentOfClass<juce::DialogWindow>())
        window->exitModalState(result);
}

void DialogContentComponent::addChild(juce::Component& child)
{
    addAndMakeVisible(child);
    child.sendLookAndFeelChange();
}

void DialogContentComponent::setUpLabel(juce::Label& label)
{
    label.setFont(juce::Font(15.0f, juce::Font::plain));
    label.setJustificationType(juce::Justification::centredLeft);
    label.setEditable(false, false, false);
}
