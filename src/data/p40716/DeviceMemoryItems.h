#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace p40716_data
{
// Which places of the device's memory an exchange covers: program numbers (0 to 99), user
// scale and user octave indexes (0 to 5), each in the order the exchange takes them.
struct DeviceMemoryItems
{
    enum class Kind
    {
        everything,
        programs,
        scale,
        octave
    };

    Kind kind = Kind::everything;
    std::vector<int> programs;
    std::vector<int> scales;
    std::vector<int> octaves;

    // 100 programs, 6 user scales and 6 user octaves: what "Write all" overwrites.
    static DeviceMemoryItems everything();
    static DeviceMemoryItems programList(std::vector<int> numbers);
    static DeviceMemoryItems userScale(int index);
    static DeviceMemoryItems userOctave(int index);

    int count() const { return static_cast<int>(programs.size() + scales.size() + octaves.size()); }
};
} // namespace p40716_data
