#pragma once

#include <juce_core/juce_core.h>

namespace p40716_midi
{
// The place of the device's memory one step reads or writes, as status texts name it.
struct StepItem
{
    enum class Kind
    {
        program,
        userScale,
        userOctave,
        currentProgram,
        currentScale,
        currentOctave
    };

    Kind kind = Kind::program;
    // Program number or index, from 0; unused for the current program's items.
    int index = 0;
};

// "Program 38", "User scale 4", "Current program" (numbers from 1), localized.
juce::String stepItemText(const StepItem& item);
} // namespace p40716_midi
