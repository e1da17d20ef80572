#pragma once

#include "midi/engine/LinkCounters.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The debug window's page: white, with what the link has done since the program started, the
// messages set aside because they answered no request and the steps asked or sent again. The
// figures are read from the device manager's counters, which communication threads write, on a
// timer of the message thread.
class DebugMainComponent : public juce::Component, private juce::Timer
{
public:
    static constexpr int defaultWidth = 600;
    static constexpr int defaultHeight = 400;
    static constexpr juce::uint32 backgroundColour = 0xffffffff;
    static constexpr int refreshIntervalMs = 250;

    explicit DebugMainComponent(const midi::LinkCounters& counters);
    ~DebugMainComponent() override;

    void paint(juce::Graphics& g) override;
    void resized() override;

    // Shows the counters as they are now; the timer calls it.
    void refresh();

    const juce::Label& getNotAnswersLabel() const { return notAnswers; }
    const juce::Label& getRetriesLabel() const { return retries; }

private:
    static constexpr int margin = 16;
    static constexpr int lineHeight = 24;

    // The text of the key with its %1 replaced by the count.
    static juce::String counted(const char* key, int count);

    void timerCallback() override { refresh(); }

    const midi::LinkCounters& linkCounters;
    juce::Label notAnswers{"NotAnswers"};
    juce::Label retries{"Retries"};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DebugMainComponent)
};
