/*
 * Draws one mini keyboard of the section strip and reports presses on it. paint reads the shared
 * tuning editor state to decide between full strength and dimmed. mouseDown stores the section in
 * that state and defers the listener call through the async updater. The component registers with
 * the data change broadcaster for its whole lifetime so that data changes repaint it.
 */
#include "ui/p40716/tuningeditor/KbdDisplayComponent.h"

#include "app/DataChangeBroadcaster.h"
#include "app/uistate/EditorPageState.h"
#include "ui/p40716/lookandfeel/ImageResources.h"

namespace
{
// Only this section is drawn with the partial C...G picture; every other section uses the full
// octave.
constexpr int lastSection = 10;
}

KbdDisplayComponent::KbdDisplayComponent(int sectionIndex)
    : section(sectionIndex),
      octaveImage(p40716_ui::ImageResources::get(p40716_ui::EmbeddedImage::miniKeyboardOctave)),
      partialOctaveImage(p40716_ui::ImageResources::get(p40716_ui::EmbeddedImage::miniKeyboardCToG))
{
    setSize(width, height);
    // Registered here so dataChanged repaints the keyboard; the destructor removes it again before
    // the object goes away.
    data::DataChangeBroadcaster::getInstance()->addListener(this);
}

KbdDisplayComponent::~KbdDisplayComponent()
{
    data::DataChangeBroadcaster::getInstance()->removeListener(this);
    // Drops a queued press so that handleAsyncUpdate cannot notify listeners after destruction.
    cancelPendingUpdate();
}

bool KbdDisplayComponent::isHighlighted() const
{
    const auto& state = ui::tuningEditorState;
    return state.isScaleTarget() && state.scaleSection == section;
}

void KbdDisplayComponent::paint(juce::Graphics& g)
{
    g.setOpacity(isHighlighted() ? 1.0f : dimmedOpacity);
    g.drawImage(section == lastSection ? partialOctaveImage : octaveImage, getLocalBounds().toFloat(),
                juce::RectanglePlacement::stretchToFit);
}

void KbdDisplayComponent::mouseDown(const juce::MouseEvent&)
{
    if (ui::tuningEditorState.isScaleTarget())
        ui::tuningEditorState.scaleSection = section;
    // Listeners are told even when an octave is the target and the section was left unchanged.
    triggerAsyncUpdate();
}

void KbdDisplayComponent::handleAsyncUpdate()
{
    forEachListener([](KbdDisplayComponentListener& listener) { listener.sectionClicked(); });
}
