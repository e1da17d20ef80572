#pragma once

#include "data/ListenerHolder.h"
#include "data/Singleton.h"

#include <juce_events/juce_events.h>

namespace p40716_application
{
class ExchangeStatusObserver
{
public:
    virtual ~ExchangeStatusObserver() = default;
    virtual void exchangeStatusChanged() = 0;
};

// What the last exchange with the device did, in one line the main window shows until the
// next exchange. Message thread only; observers hear of a change at once.
class ExchangeStatus : public Singleton<ExchangeStatus>,
                       public ListenerHolder<ExchangeStatusObserver>,
                       public juce::DeletedAtShutdown
{
public:
    void set(const juce::String& text, bool failed);
    void clear() { set({}, false); }

    const juce::String& getText() const { return text; }
    bool isFailure() const { return failed; }

private:
    friend class Singleton<ExchangeStatus>;
    ExchangeStatus() = default;

    juce::String text;
    bool failed = false;
};
} // namespace p40716_application
