#pragma once

#include "midi/p40716/process/StepItem.h"

namespace p40716_midi
{
// Why a step goes again.
enum class RetryReason
{
    noAnswer,
    brokenAnswer,
    noAcknowledgement
};

// Hears of the steps of an exchange that are asked or sent again.
class StepRetryObserver
{
public:
    virtual ~StepRetryObserver() = default;

    // The step about the item failed for the reason and goes again: retry `retry` of `retries`.
    virtual void stepRetrying(const StepItem& item, RetryReason reason, int retry, int retries) = 0;
    // A step that went again has ended, answered or not.
    virtual void retriedStepEnded() = 0;
};
} // namespace p40716_midi
