/*
 * Fills the program-list texts of a program from its name and from four rows of the program
 * parameter group.
 */
#include "cli/ProgramColumns.h"

#include "data/p40716/ProgramParameters.h"

namespace cli
{
namespace
{
juce::String rowText(const p40716_data::ProgramData& program, int row)
{
    using p40716_data::ProgramParameters;
    // The row must exist in the program group, since the descriptor is dereferenced unchecked; the
    // value read from the image is then turned into its display text.
    const auto descriptor = ProgramParameters::findParameter(ProgramParameters::programGroup, row);
    return ProgramParameters::parameterText(
        *descriptor, ProgramParameters::readParameter(program.getImage(), *descriptor));
}
} // namespace

ProgramColumns::ProgramColumns(const p40716_data::ProgramData& program)
    : name(program.getName()), vco1(rowText(program, p40716_data::ProgramParameters::vco1WaveRow)),
      vco2(rowText(program, p40716_data::ProgramParameters::vco2WaveRow)),
      slider(rowText(program, p40716_data::ProgramParameters::sliderAssignRow)),
      microtuning(rowText(program, p40716_data::ProgramParameters::scaleSetRow))
{
}
} // namespace cli
