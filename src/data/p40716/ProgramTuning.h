#pragma once

namespace p40716_data
{
// A program's microtuning as the program tuning dialog lists it: 0 to 19 the factory tunings,
// 20 to 25 user scales 1 to 6, 26 to 31 user octaves 1 to 6 (see
// ProgramData::getProgramTuningIndex and setProgramTuningIndex).
class ProgramTuning
{
public:
    ProgramTuning() = default;
    explicit ProgramTuning(int tuningIndex) : index(tuningIndex) {}
    virtual ~ProgramTuning() = default;
    ProgramTuning(const ProgramTuning&) = default;
    ProgramTuning& operator=(const ProgramTuning&) = default;

    int getIndex() const { return index; }
    void setIndex(int tuningIndex) { index = tuningIndex; }
    void clear() { index = 0; }

private:
    int index = 0;
};
} // namespace p40716_data
