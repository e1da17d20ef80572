#include "ui/p40716/tuningeditor/KbdGuidDisplayComponent.h"

#include "midi/live/SharedNoteState.h"
#include "ui/p40716/lookandfeel/ImageResources.h"

namespace
{
using p40716_ui::EmbeddedImage;
using p40716_ui::ImageResources;

constexpr int topNote = 127;

// The top section has only C...G: its picture of the lit G covers those five keys.
juce::Image litImageFor(int note)
{
    return note == topNote ? ImageResources::get(EmbeddedImage::miniKeyboardNote127Lit)
                           : ImageResources::miniKeyboardLit(note % 12);
}
} // namespace

KbdGuidDisplayComponent::KbdGuidDisplayComponent(int noteNumber)
    : note(noteNumber), emptyImage(ImageResources::get(EmbeddedImage::miniKeyboardUnlit))
{
    setSize(width, height);
    setInterceptsMouseClicks(false, false);
}

KbdGuidDisplayComponent::~KbdGuidDisplayComponent()
{
    cancelPendingUpdate();
}

bool KbdGuidDisplayComponent::isLit() const
{
    return midi::SharedNoteState::get().heldNotes[static_cast<size_t>(note & 0x7F)];
}

void KbdGuidDisplayComponent::paint(juce::Graphics& g)
{
    if (!isLit())
    {
        g.drawImage(emptyImage, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
        return;
    }
    if (!litImage.isValid())
        litImage = litImageFor(note);
    // Lit pictures are twice the size they are drawn at.
    const juce::Rectangle<float> area(0.0f, 0.0f, litImage.getWidth() / 2.0f, litImage.getHeight() / 2.0f);
    g.drawImage(litImage, area, juce::RectanglePlacement::stretchToFit);
}
