/*
 * Declares the convert command: two positionals and one option, --program, which needs a value.
 * run chooses between the two private halves of the work according to the kind of conversion.
 */
#pragma once

#include "cli/Command.h"

namespace cli
{
// qrvl convert IN OUT [--program N]
class ConvertCommand : public Command
{
public:
    juce::StringArray getWords() const override { return {"convert"}; }
    int getNumPositionals() const override { return 2; }
    std::vector<OptionSpec> getOptions() const override { return {{"--program", OptionValue::Required}}; }
    juce::String getSynopsis() const override { return "convert IN OUT [--program N]"; }
    juce::String getDescription() const override;
    int run(const Arguments& arguments, Console& console) override;

private:
    int convertLibrary(const juce::File& in, const juce::File& out, Console& console) const;
    int convertProgram(const juce::File& in, const juce::File& out, int index, Console& console) const;
};
} // namespace cli
