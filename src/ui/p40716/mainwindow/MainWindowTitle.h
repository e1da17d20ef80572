#pragma once

#include <juce_core/juce_core.h>

namespace p40716_ui
{
// "<application name> - <file name or Untitled>", followed by the modified mark while the
// document has unsaved edits; read from the document state and the localized texts.
juce::String buildMainWindowTitle();
} // namespace p40716_ui
