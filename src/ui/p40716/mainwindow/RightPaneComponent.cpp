#include "ui/p40716/mainwindow/RightPaneComponent.h"

#include "ui/p40716/lookandfeel/ImageResources.h"

RightPaneComponent::RightPaneComponent() : background(p40716_ui::EmbeddedImage::rightPaneBackground)
{
    addAndMakeVisible(tuningEditor);
    setSize(790, 450);
}

void RightPaneComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0x80262626));
    // Unscaled while the page is no larger than the picture; a larger page gets it enlarged
    // just enough to cover it.
    const auto& picture = background.get();
    const auto scale = juce::jmax(1.0f, getWidth() / static_cast<float>(picture.getWidth()),
                                  getHeight() / static_cast<float>(picture.getHeight()));
    g.drawImage(picture,
                juce::Rectangle<float>(0.0f, 0.0f, picture.getWidth() * scale, picture.getHeight() * scale));
}

void RightPaneComponent::resized()
{
    tuningEditor.setBounds(getLocalBounds());
}
