/*
 * Draws one key's light over the big keyboard from the shared held pitch classes. The lit picture
 * is decoded on the first lit paint and kept. The unlit picture is drawn otherwise. Repaints come
 * from the owner or through handleAsyncUpdate.
 */
#include "ui/p40716/tuningeditor/OctGuidDisplayComponent.h"

#include "midi/live/SharedNoteState.h"
#include "ui/p40716/lookandfeel/ImageResources.h"

OctGuidDisplayComponent::OctGuidDisplayComponent(int keyIndex)
    : key(keyIndex), emptyImage(p40716_ui::EmbeddedImage::bigKeyboardUnlit)
{
    setSize(width, height);
}

OctGuidDisplayComponent::~OctGuidDisplayComponent()
{
    cancelPendingUpdate();
}

bool OctGuidDisplayComponent::isLit() const
{
    // Only the pitch class counts, so a held note lights this key in any octave.
    return midi::SharedNoteState::get().heldPitchClasses[static_cast<size_t>(key % 12)];
}

void OctGuidDisplayComponent::paint(juce::Graphics& g)
{
    const bool lit = isLit();
    // Decoded once and reused; a light that never lights never pays for its picture.
    if (lit && !litImage.isValid())
        litImage = p40716_ui::ImageResources::bigKeyboardLit(key);
    g.drawImage(lit ? litImage : emptyImage.get(), getLocalBounds().toFloat(),
                juce::RectanglePlacement::stretchToFit);
}
