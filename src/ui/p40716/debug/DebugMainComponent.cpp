/*
 * Shows two link counters as text labels and keeps them current. The constructor styles both
 * labels and fills them once, so the first paint already has figures, then starts a timer that
 * re-reads the counters every refreshIntervalMs. The destructor stops that timer.
 */
#include "ui/p40716/debug/DebugMainComponent.h"

#include "app/text/LocalizedText.h"
#include "ui/lookandfeel/Palette.h"

juce::String DebugMainComponent::counted(const char* key, int count)
{
    // Only the %1 in the localized text is replaced. A key without %1 shows no count at all.
    return localizedText(key).replace("%1", juce::String(count));
}

DebugMainComponent::DebugMainComponent(const midi::LinkCounters& counters) : linkCounters(counters)
{
    for (auto* label : {&notAnswers, &retries})
    {
        label->setFont(juce::Font(ui::palette::bodyTextHeight, juce::Font::plain));
        label->setJustificationType(juce::Justification::centredLeft);
        // The labels are display only: no single or double click opens an editor.
        label->setEditable(false, false, false);
        label->setColour(juce::Label::textColourId, juce::Colour(ui::palette::text));
        label->setColour(juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        addAndMakeVisible(label);
    }
    refresh();
    setSize(defaultWidth, defaultHeight);
    startTimer(refreshIntervalMs);
}

DebugMainComponent::~DebugMainComponent()
{
    // Stopped explicitly so no further refresh is scheduled once destruction has begun.
    stopTimer();
}

void DebugMainComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(backgroundColour));
}

void DebugMainComponent::resized()
{
    auto area = getLocalBounds().reduced(margin);
    notAnswers.setBounds(area.removeFromTop(lineHeight));
    retries.setBounds(area.removeFromTop(lineHeight));
}

void DebugMainComponent::refresh()
{
    // Each atomic counter is loaded on its own, so the two figures may come from slightly
    // different moments.
    notAnswers.setText(counted("DebugWindowNotAnswers", linkCounters.notAnswers.load()),
                       juce::dontSendNotification);
    retries.setText(counted("DebugWindowRetries", linkCounters.retries.load()), juce::dontSendNotification);
}
