#include "ui/p40716/mainwindow/RightPaneComponent.h"

#include "ui/p40716/lookandfeel/ImageResources.h"
#include "ui/p40716/tuningeditor/TuningEditLayout.h"

#include <cmath>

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

juce::AffineTransform RightPaneComponent::editorPlacement(int pageWidth, int pageHeight)
{
    const auto parts = p40716_ui::TuningEditLayout::partsArea();
    const double widthRatio = pageWidth / static_cast<double>(parts.getWidth());
    const double heightRatio = pageHeight / static_cast<double>(parts.getHeight());
    const auto centred = [pageWidth, pageHeight](double width, double height)
    {
        return juce::Point<float>(static_cast<float>(std::floor((pageWidth - width) / 2.0)),
                                  static_cast<float>(std::floor((pageHeight - height) / 2.0)));
    };
    // A page up to a few pixels larger than the layout shows it unscaled, pictures pixel for
    // pixel.
    if (widthRatio >= 1.0 && heightRatio >= 1.0 && juce::jmin(widthRatio, heightRatio) < minimumEnlargement)
    {
        const auto origin = centred(parts.getWidth(), parts.getHeight());
        return juce::AffineTransform::translation(origin.x, origin.y);
    }
    // As large as the page allows, proportions kept, the width a hundredth of a pixel under
    // a whole one so that rounding never takes the last pixel outside the page.
    const int width = juce::jmin(pageWidth, static_cast<int>(parts.getWidth() * heightRatio));
    const double scale = (width - 0.01) / parts.getWidth();
    const auto origin = centred(parts.getWidth() * scale, parts.getHeight() * scale);
    return juce::AffineTransform::scale(static_cast<float>(scale)).translated(origin);
}

void RightPaneComponent::resized()
{
    // The editor keeps its parts where the layout has them and is drawn scaled as a whole: the
    // texts are drawn at the larger size, not as a stretched picture.
    tuningEditor.setBounds(p40716_ui::TuningEditLayout::partsArea());
    tuningEditor.setTransform(editorPlacement(getWidth(), getHeight()));
}
