/*
 * Delivers coalesced preset-change notices to each registered observer in turn.
 */
#include "data/PresetDataChangeBroadcaster.h"

namespace data
{

void PresetDataChangeBroadcaster::handleAsyncUpdate()
{
    forEachListener([](PresetDataChangeBroadcasterObserver& o) { o.presetDataChanged(); });
}
} // namespace data
