#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace p40716_debug
{
// A plain window for developer experiments, with the framework's own title bar. Its place is
// never stored; closing it goes through the manager.
class DebugWindow : public juce::DocumentWindow
{
public:
    static constexpr juce::uint32 backgroundColour = 0xffffffff;

    DebugWindow();
    ~DebugWindow() override;

    void closeButtonPressed() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DebugWindow)
};
} // namespace p40716_debug
