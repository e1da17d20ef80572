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

// What the last exchange with the device, or the last file command, did: one line the main
// window shows until the next one, with a fuller text (whole paths) for its tooltip. Message
// thread only; observers hear of a change at once.
class ExchangeStatus : public Singleton<ExchangeStatus>,
                       public ListenerHolder<ExchangeStatusObserver>,
                       public juce::DeletedAtShutdown
{
public:
    // Without a fuller text the tooltip is the line itself.
    void set(const juce::String& text, bool failed, const juce::String& fullText = {});
    void clear() { set({}, false); }

    const juce::String& getText() const { return text; }
    const juce::String& getFullText() const { return fullText.isNotEmpty() ? fullText : text; }
    bool isFailure() const { return failed; }

private:
    friend class Singleton<ExchangeStatus>;
    ExchangeStatus() = default;

    juce::String text;
    juce::String fullText;
    bool failed = false;
};
} // namespace p40716_application
