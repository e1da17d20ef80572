#pragma once

#include <juce_core/juce_core.h>

namespace application
{
// Told, on the message thread, the document's file after it changed (empty: untitled).
class LastSavedFileStatusListener
{
public:
    virtual ~LastSavedFileStatusListener() = default;
    virtual void lastSavedFileChanged(const juce::File& file) = 0;
};
} // namespace application
