#pragma once

#include "app/p40716/LiveTransmission.h"
#include "data/p40716/ProgramData.h"
#include "data/p40716/TuneOctData.h"
#include "data/p40716/TuneScaleData.h"

#include <vector>

namespace testsupport
{
// Installs itself as the live transmission for its lifetime and keeps a copy of everything
// that would have been sent to the device.
class RecordingLiveTransmission : public p40716_application::LiveTransmission
{
public:
    RecordingLiveTransmission() { install(this); }
    ~RecordingLiveTransmission() override { install(nullptr); }

    void transmitProgram(const p40716_data::ProgramData& program) override { programs.push_back(program); }
    void transmitTuneScale(const p40716_data::TuneScaleData& scale) override { scales.push_back(scale); }
    void transmitTuneOct(const p40716_data::TuneOctData& octave) override { octaves.push_back(octave); }

    std::vector<p40716_data::ProgramData> programs;
    std::vector<p40716_data::TuneScaleData> scales;
    std::vector<p40716_data::TuneOctData> octaves;
};
} // namespace testsupport
