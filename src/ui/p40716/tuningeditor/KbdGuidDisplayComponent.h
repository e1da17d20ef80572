#pragma once

#include <array>
#include <juce_gui_basics/juce_gui_basics.h>

// The light of one note over the mini keyboard of its section: lit while the device holds
// the note. It lets mouse presses through to the keyboard below.
class KbdGuidDisplayComponent : public juce::Component, public juce::AsyncUpdater
{
public:
    static constexpr int width = 42;
    static constexpr int height = 16;

    explicit KbdGuidDisplayComponent(int noteNumber);
    ~KbdGuidDisplayComponent() override;

    int getNoteNumber() const { return note; }
    bool isLit() const;

    void paint(juce::Graphics& g) override;
    void handleAsyncUpdate() override { repaint(); }

private:
    const int note;
    const juce::Image emptyImage;
    // Decoded when first lit, like the key lights.
    juce::Image litImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(KbdGuidDisplayComponent)
};
