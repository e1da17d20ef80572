/*
 * Declares "tuning import" with one positional SCL and five options. run validates the option
 * combination, and importInto, templated on the tuning type and its file writer, serves both the
 * user scale and the user octave.
 */
#pragma once

#include "cli/Command.h"

namespace cli
{
// qrvl tuning import SCL [--kbm KBM] (--scale | --octave) [-o OUT] [--json]
class TuningImportCommand : public Command
{
public:
    juce::StringArray getWords() const override { return {"tuning", "import"}; }
    int getNumPositionals() const override { return 1; }
    std::vector<OptionSpec> getOptions() const override;
    juce::String getSynopsis() const override
    {
        return "tuning import SCL [--kbm KBM] (--scale | --octave) [-o OUT] [--json]";
    }
    juce::String getDescription() const override;
    int run(const Arguments& arguments, Console& console) override;

private:
    template <typename Tuning, typename Writer>
    int importInto(const Arguments& arguments, Console& console) const;
};
} // namespace cli
