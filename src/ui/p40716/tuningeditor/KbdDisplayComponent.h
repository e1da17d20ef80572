#pragma once

#include "app/DataChangeObserver.h"
#include "data/ListenerHolder.h"
#include "ui/p40716/tuningeditor/KbdDisplayComponentListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

// One mini keyboard of the tuning editor's section strip: the octave section 0...10 of a user
// scale (section 10 holds only C...G). It is drawn at full strength when it is the section
// shown for a user scale and dimmed otherwise; a press chooses it for a user scale.
class KbdDisplayComponent : public juce::Component,
                            public juce::DragAndDropTarget,
                            public data::DataChangeObserver,
                            public juce::AsyncUpdater,
                            public ListenerHolder<KbdDisplayComponentListener>
{
public:
    static constexpr int width = 42;
    static constexpr int height = 16;
    static constexpr float dimmedOpacity = 0x60 / 255.0f;

    explicit KbdDisplayComponent(int sectionIndex);
    ~KbdDisplayComponent() override;

    int getSectionIndex() const { return section; }
    // Whether it is drawn at full strength.
    bool isHighlighted() const;

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;

    bool isInterestedInDragSource(const SourceDetails&) override { return false; }
    void itemDropped(const SourceDetails&) override {}

    void dataChanged() override { repaint(); }
    void handleAsyncUpdate() override;

private:
    const int section;
    const juce::Image octaveImage;
    const juce::Image partialOctaveImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(KbdDisplayComponent)
};
