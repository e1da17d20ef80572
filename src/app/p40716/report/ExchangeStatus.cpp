/*
 * Replaces the status line, the tooltip text and the failure flag together, and only then notifies
 * the observers, so each reads the new values.
 */
#include "app/p40716/report/ExchangeStatus.h"

namespace p40716_application
{
void ExchangeStatus::set(const juce::String& newText, bool newFailed, const juce::String& newFullText)
{
    text = newText;
    fullText = newFullText;
    failed = newFailed;
    forEachListener([](ExchangeStatusObserver& observer) { observer.exchangeStatusChanged(); });
}
} // namespace p40716_application
