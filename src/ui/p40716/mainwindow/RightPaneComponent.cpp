#include "ui/p40716/mainwindow/RightPaneComponent.h"

#include "ui/p40716/lookandfeel/ImageResources.h"

RightPaneComponent::RightPaneComponent()
    : background(p40716_ui::ImageResources::get(p40716_ui::EmbeddedImage::rightPaneBackground))
{
    addAndMakeVisible(tuningEditor);
    setSize(790, 450);
}

void RightPaneComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0x80262626));
    g.drawImageAt(background, 0, 0);
}

void RightPaneComponent::resized()
{
    tuningEditor.setBounds(getLocalBounds());
}
