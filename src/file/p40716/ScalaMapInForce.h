#pragma once

#include "data/Singleton.h"
#include "file/ScalaKeyboardMap.h"

#include <juce_events/juce_events.h>

namespace p40716_file
{
// The keyboard map that Scala imports go through, kept for the whole run until it is reset
// or replaced. At start no map is in force.
class ScalaMapInForce : public Singleton<ScalaMapInForce>, public juce::DeletedAtShutdown
{
public:
    file::ScalaKeyboardMap map;
};
} // namespace p40716_file
