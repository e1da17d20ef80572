/*
 * Passes each live edit straight to the matching asynchronous transmit call of the communication
 * manager. It holds a reference to the manager, not ownership, so the manager must outlive it
 * while it is installed.
 */
#include "app/p40716/DeviceLiveTransmission.h"

#include "midi/p40716/process/MidiCommunicationManager.h"

namespace p40716_application
{
DeviceLiveTransmission::DeviceLiveTransmission(p40716_midi::MidiCommunicationManager& managerToUse)
    : manager(managerToUse)
{
}

void DeviceLiveTransmission::transmitProgram(const p40716_data::ProgramData& program)
{
    manager.transmitCurrentProgramAsync(program);
}

void DeviceLiveTransmission::transmitTuneScale(const p40716_data::TuneScaleData& scale)
{
    manager.transmitCurrentTuneScaleAsync(scale);
}

void DeviceLiveTransmission::transmitTuneOct(const p40716_data::TuneOctData& octave)
{
    manager.transmitCurrentTuneOctAsync(octave);
}
} // namespace p40716_application
