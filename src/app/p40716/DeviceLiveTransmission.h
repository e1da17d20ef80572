#pragma once

#include "app/p40716/LiveTransmission.h"

namespace p40716_midi
{
class MidiCommunicationManager;
}

namespace p40716_application
{
// Live edits into the device's edit buffer through the communication manager's three
// transmitters, which drop them while a dialog exchange runs.
class DeviceLiveTransmission : public LiveTransmission
{
public:
    explicit DeviceLiveTransmission(p40716_midi::MidiCommunicationManager& managerToUse);

    void transmitProgram(const p40716_data::ProgramData& program) override;
    void transmitTuneScale(const p40716_data::TuneScaleData& scale) override;
    void transmitTuneOct(const p40716_data::TuneOctData& octave) override;

private:
    p40716_midi::MidiCommunicationManager& manager;
};
} // namespace p40716_application
