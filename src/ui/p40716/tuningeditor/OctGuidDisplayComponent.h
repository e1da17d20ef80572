#pragma once

#include "ui/p40716/lookandfeel/ImageResources.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The light of one key over the big keyboard: lit while the device holds a note of that key
// (within the section shown, for a user scale).
class OctGuidDisplayComponent : public juce::Component, public juce::AsyncUpdater
{
public:
    static constexpr int width = 450;
    static constexpr int height = 186;

    explicit OctGuidDisplayComponent(int keyIndex);
    ~OctGuidDisplayComponent() override;

    int getKeyIndex() const { return key; }
    bool isLit() const;

    void paint(juce::Graphics& g) override;
    void handleAsyncUpdate() override { repaint(); }

private:
    const int key;
    const p40716_ui::EmbeddedPicture emptyImage;
    // Decoded when first lit: the twelve lit keyboards together would cost about 16 MB and a
    // quarter of a second at every start, mostly for keys that never light.
    juce::Image litImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(OctGuidDisplayComponent)
};
