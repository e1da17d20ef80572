/*
 * Holds the process-wide transmitter behind installed(). It starts at a transmitter that drops
 * everything, and install swaps in another, with nullptr restoring the silent one, so installed()
 * never yields a null reference.
 */
#include "app/p40716/LiveTransmission.h"

namespace p40716_application
{
namespace
{
class SilentTransmission : public LiveTransmission
{
public:
    void transmitProgram(const p40716_data::ProgramData&) override {}
    void transmitTuneScale(const p40716_data::TuneScaleData&) override {}
    void transmitTuneOct(const p40716_data::TuneOctData&) override {}
};

SilentTransmission silent;
LiveTransmission* currentTransmission = &silent;
} // namespace

LiveTransmission& LiveTransmission::installed()
{
    return *currentTransmission;
}

void LiveTransmission::install(LiveTransmission* transmission)
{
    currentTransmission = transmission != nullptr ? transmission : &silent;
}
} // namespace p40716_application
