/*
 * Creates one source port and one destination port and attaches a virtual device to them; the
 * destructor removes the device first.
 */
#include "midi/p40716/VirtualQuarvelService.h"

namespace p40716_midi
{
VirtualQuarvelService::VirtualQuarvelService()
{
    auto& source = addSource(inputName);
    auto& destination = addDestination(outputName);
    device = std::make_unique<VirtualQuarvelDevice>(scheduler, source, destination);
}

VirtualQuarvelService::~VirtualQuarvelService()
{
    device.reset();
}
} // namespace p40716_midi
