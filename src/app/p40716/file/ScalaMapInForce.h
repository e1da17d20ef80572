#pragma once

#include "data/Singleton.h"
#include "file/ScalaKeyboardMap.h"

#include <juce_events/juce_events.h>

namespace p40716_application
{
// The keyboard map that Scala scale imports go through, kept for the whole run: a map stays
// in force for any number of scale imports until it is cleared, replaced by another map
// import, or dropped by a scale import with another number of degrees. At start no map is in
// force. The import dialog shows its file name and clears it.
class ScalaMapInForce : public Singleton<ScalaMapInForce>, public juce::DeletedAtShutdown
{
public:
    file::ScalaKeyboardMap& map() { return keyboardMap; }

    void resetMap() { keyboardMap.reset(); }
    // The name, with extension, of the map file in force; empty when none is.
    juce::String getMapFileName() const { return keyboardMap.fileName; }

private:
    friend class Singleton<ScalaMapInForce>;
    ScalaMapInForce() = default;

    file::ScalaKeyboardMap keyboardMap;
};
} // namespace p40716_application
