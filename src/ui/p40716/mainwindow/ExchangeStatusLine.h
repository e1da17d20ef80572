#pragma once

#include "app/p40716/report/ExchangeStatus.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace p40716_ui
{
// The line at the bottom of the main window that says what the last exchange with the device
// did and how long it took, or how it failed (in the accent colour). It follows the exchange
// status and keeps the line until the next exchange.
class ExchangeStatusLine : public juce::Component, public p40716_application::ExchangeStatusObserver
{
public:
    static constexpr int height = 22;

    ExchangeStatusLine();
    ~ExchangeStatusLine() override;

    const juce::Label& getLabel() const { return label; }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void exchangeStatusChanged() override;

private:
    juce::Label label{"ExchangeStatus"};

    JUCE_DECLARE_NON_COPYABLE(ExchangeStatusLine)
};
} // namespace p40716_ui
