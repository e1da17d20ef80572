/*
 * A juce::Slider taking only a name; the communication dialog styles it.
 */
#include "ui/communication/ProgressBarComponent.h"

namespace ui
{
ProgressBarComponent::ProgressBarComponent(const juce::String& name) : juce::Slider(name) {}
} // namespace ui
