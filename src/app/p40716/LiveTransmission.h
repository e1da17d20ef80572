#pragma once

namespace p40716_data
{
class ProgramData;
class TuneScaleData;
class TuneOctData;
} // namespace p40716_data

namespace p40716_application
{
// Where the current program and the tuning being edited go to reach the device's edit buffer
// at once. The MIDI side installs the live transmitters here; until then nothing is sent.
// Implementations copy what they need: the records may change right after the call.
class LiveTransmission
{
public:
    virtual ~LiveTransmission() = default;

    virtual void transmitProgram(const p40716_data::ProgramData& program) = 0;
    virtual void transmitTuneScale(const p40716_data::TuneScaleData& scale) = 0;
    virtual void transmitTuneOct(const p40716_data::TuneOctData& octave) = 0;

    static LiveTransmission& installed();
    // nullptr goes back to sending nothing. The caller keeps ownership.
    static void install(LiveTransmission* transmission);
};
} // namespace p40716_application
