#pragma once

namespace testsupport
{
// No platform MIDI in tests: the device manager singleton, when a test creates it, opens
// in-process ports. Has no effect once the singleton exists.
void useInProcessMidiPorts();
} // namespace testsupport
