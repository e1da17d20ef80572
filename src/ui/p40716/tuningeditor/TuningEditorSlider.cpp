/*
 * Adapts the framework slider into the tuning editor's value box. Text conversion depends on the
 * slider style: notes or plain numbers, both through ValueText. The interaction flag gates every
 * mouse override before the event reaches the base class. Drag start, drag end and value changes
 * go to the box's own listener list, and drag start also records valueAtLastPress.
 */
#include "ui/p40716/tuningeditor/TuningEditorSlider.h"

#include "ui/p40716/tuningeditor/TuningValueText.h"

namespace TuningEditor
{
Slider::Slider()
{
    setLookAndFeel(&look);
}

Slider::~Slider()
{
    // The member look is destroyed after this body runs, so the slider is pointed away from it
    // first.
    setLookAndFeel(nullptr);
}

double Slider::getValueFromText(const juce::String& text)
{
    return showsNotes() ? getNoteValueFromText(text) : ValueText::numberValue(text);
}

juce::String Slider::getTextFromValue(double value)
{
    return showsNotes() ? getNoteTextFromValue(value) : ValueText::numberText(value);
}

double Slider::getNoteValueFromText(const juce::String& text)
{
    return relativeNote ? ValueText::relativeNoteValue(text) : ValueText::absoluteNoteValue(text);
}

juce::String Slider::getNoteTextFromValue(double value)
{
    return relativeNote ? ValueText::relativeNoteText(value) : ValueText::absoluteNoteText(value);
}

void Slider::setRelativeNote(bool relative)
{
    relativeNote = relative;
    updateText();
}

void Slider::mouseDown(const juce::MouseEvent& e)
{
    if (!interactionEnabled)
        return;
    // Taken before the framework handles the press, which can already move the value.
    valueAtLastPress = getValue();
    juce::Slider::mouseDown(e);
}

void Slider::mouseDrag(const juce::MouseEvent& e)
{
    if (interactionEnabled)
        juce::Slider::mouseDrag(e);
}

void Slider::mouseUp(const juce::MouseEvent& e)
{
    if (interactionEnabled)
        juce::Slider::mouseUp(e);
}

void Slider::mouseDoubleClick(const juce::MouseEvent& e)
{
    if (interactionEnabled)
        juce::Slider::mouseDoubleClick(e);
}

void Slider::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (!interactionEnabled || !isEnabled() || !isScrollWheelEnabled() || e.mods.isAnyMouseButtonDown())
        return;
    // A mainly horizontal wheel counts with its sign flipped, so a deltaX of -0.2 with a deltaY of
    // 0.1 gives +0.2, one step up.
    const auto delta = std::abs(wheel.deltaX) > std::abs(wheel.deltaY) ? -wheel.deltaX : wheel.deltaY;
    const auto direction = delta * (wheel.isReversed ? -1.0f : 1.0f);
    const auto interval = getInterval();
    if (direction == 0.0f || interval <= 0.0 || getMaximum() <= getMinimum())
        return;

    hideTextBox(false);
    // Wraps the single step in startedDragging and stoppedDragging, so listeners see a wheel step
    // as a whole drag with its own valueAtLastPress.
    ScopedDragNotification drag(*this);
    setValue(snapValue(getValue() + (direction > 0.0f ? interval : -interval), notDragging),
             juce::sendNotificationSync);
}

void Slider::startedDragging()
{
    // A press, a wheel step and a typed value all start here, before the value moves.
    valueAtLastPress = getValue();
    tuningListeners.forEachListener([this](Listener& l) { l.sliderDragStarted(this); });
}

void Slider::stoppedDragging()
{
    tuningListeners.forEachListener([this](Listener& l) { l.sliderDragEnded(this); });
}

void Slider::valueChanged()
{
    tuningListeners.forEachListener([this](Listener& l) { l.sliderValueChanged(this); });
}

} // namespace TuningEditor
