/*
 * Shows the shared exchange status in a label over a menu-bar-coloured strip with a rule along the
 * top. The label's text, colour and tooltip refresh each time the status notifies this observer.
 */
#include "ui/p40716/mainwindow/ExchangeStatusLine.h"

#include "ui/lookandfeel/Palette.h"

namespace p40716_ui
{
namespace
{
// Every use goes through the status singleton, which must exist for as long as this line does.
p40716_application::ExchangeStatus& status()
{
    return *p40716_application::ExchangeStatus::getInstance();
}
} // namespace

ExchangeStatusLine::ExchangeStatusLine()
{
    label.setFont(juce::Font(ui::palette::smallTextHeight));
    label.setJustificationType(juce::Justification::centredLeft);
    label.setMinimumHorizontalScale(0.7f);
    label.setColour(juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    addAndMakeVisible(label);
    status().addListener(this);
    // Called once here so the line shows the status that was set before the listener was added.
    exchangeStatusChanged();
}

ExchangeStatusLine::~ExchangeStatusLine()
{
    // Unregisters before destruction, so the status never calls back into a destroyed component.
    status().removeListener(this);
}

void ExchangeStatusLine::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(ui::palette::menuBar));
    g.setColour(juce::Colour(ui::palette::buttonOutline));
    g.drawHorizontalLine(0, 0.0f, static_cast<float>(getWidth()));
}

void ExchangeStatusLine::resized()
{
    // Skips the top pixel that holds the rule and indents the text 6 pixels on each side.
    label.setBounds(getLocalBounds().withTrimmedTop(1).reduced(6, 0));
}

void ExchangeStatusLine::exchangeStatusChanged()
{
    const auto& current = status();
    label.setColour(juce::Label::textColourId,
                    juce::Colour(current.isFailure() ? ui::palette::accent : ui::palette::menuText));
    label.setText(current.getText(), juce::dontSendNotification);
    // The label shows the short text, and the tooltip carries the full text.
    label.setTooltip(current.getFullText());
}
} // namespace p40716_ui
