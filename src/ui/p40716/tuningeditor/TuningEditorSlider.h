#pragma once

#include "data/ListenerHolder.h"
#include "ui/p40716/tuningeditor/TuningSliderLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace TuningEditor
{
// The value box of the tuning editor: the framework's slider whose LinearBarVertical style
// shows and reads note names (absolute, or relative to an octave) and whose other styles show
// and read plain numbers. It can be made inert to the mouse, keeps its value at the last
// press, moves one interval per wheel event, and ends every drag, wheel step and typed new
// value with sliderDragEnded.
class Slider : public juce::Slider
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;

        virtual void sliderValueChanged(Slider* slider) = 0;
        virtual void sliderDragStarted(Slider* slider) = 0;
        virtual void sliderDragEnded(Slider* slider) = 0;
    };

    Slider();
    ~Slider() override;

    void addListener(Listener* listener) { tuningListeners.addListener(listener); }
    void removeListener(Listener* listener) { tuningListeners.removeListener(listener); }

    double getValueFromText(const juce::String& text) override;
    juce::String getTextFromValue(double value) override;
    virtual double getNoteValueFromText(const juce::String& text);
    virtual juce::String getNoteTextFromValue(double value);

    // Note names relative to an octave (-12...23) instead of absolute (0...127).
    void setRelativeNote(bool relative);
    bool isRelativeNote() const { return relativeNote; }

    // False: mouse presses, drags and the wheel do nothing.
    void setInteractionEnabled(bool enabled) { interactionEnabled = enabled; }
    bool isInteractionEnabled() const { return interactionEnabled; }

    // The value when the last press, wheel step or typed value began.
    double getValueAtLastPress() const { return valueAtLastPress; }

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    void startedDragging() override;
    void stoppedDragging() override;
    void valueChanged() override;

private:
    bool showsNotes() const { return getSliderStyle() == LinearBarVertical; }

    TuningSliderLookAndFeel look;
    // Our own list rather than juce::ListenerList, whose iterator gcc 12 at -O2/-O3 takes for a
    // dangling pointer (a false -Wdangling-pointer that breaks the warnings-as-errors build).
    struct Listeners : ListenerHolder<Listener>
    {
        using ListenerHolder<Listener>::forEachListener;
    };
    Listeners tuningListeners;
    bool relativeNote = false;
    bool interactionEnabled = true;
    double valueAtLastPress = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Slider)
};
} // namespace TuningEditor
