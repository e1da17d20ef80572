#include "midi/engine/TextLookup.h"

#include <atomic>

namespace midi
{
namespace
{
// Read by the exchange threads, written once at start.
std::atomic<TextLookup> installedLookup{nullptr};
} // namespace

void installTextLookup(TextLookup lookup)
{
    installedLookup.store(lookup);
}

juce::String lookUpText(const juce::String& key)
{
    const auto lookup = installedLookup.load();
    return lookup != nullptr ? lookup(key) : key;
}
} // namespace midi
