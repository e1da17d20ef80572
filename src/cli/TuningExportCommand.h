/*
 * Declares the "tuning export IN OUT.scl" command: two positionals and no options, with run
 * dispatching to the exportFrom template, which is instantiated in the .cpp for the scale and
 * octave types.
 */
#pragma once

#include "cli/Command.h"

namespace cli
{
// qrvl tuning export IN OUT.scl
class TuningExportCommand : public Command
{
public:
    juce::StringArray getWords() const override { return {"tuning", "export"}; }
    int getNumPositionals() const override { return 2; }
    std::vector<OptionSpec> getOptions() const override { return {}; }
    juce::String getSynopsis() const override { return "tuning export IN OUT.scl"; }
    juce::String getDescription() const override;
    int run(const Arguments& arguments, Console& console) override;

private:
    template <typename Tuning, typename Reader, typename Writer>
    int exportFrom(const juce::File& in, const juce::File& out, Console& console) const;
};
} // namespace cli
