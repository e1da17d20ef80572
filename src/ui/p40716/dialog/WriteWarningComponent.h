#pragma once

#include "app/p40716/preferences/PreferencesData.h"
#include "ui/dialog/DialogContentComponent.h"

// The warning before data is written to the device. OK stores whether to warn next time
// (the inverse of "Do not confirm from next time") and ends with 1; Cancel ends with 0 and
// stores nothing.
class WriteWarningComponent : public DialogContentComponent, public juce::Button::Listener
{
public:
    explicit WriteWarningComponent(p40716_preferences::PreferencesData& preferences);
    ~WriteWarningComponent() override;

    juce::Label& getFirstLine() { return firstLine; }
    juce::Label& getSecondLine() { return secondLine; }
    juce::ToggleButton& getDontWarnToggle() { return dontWarnToggle; }
    juce::TextButton& getOkButton() { return okButton; }
    juce::TextButton& getCancelButton() { return cancelButton; }

    void resized() override;
    void buttonClicked(juce::Button* button) override;

private:
    p40716_preferences::PreferencesData& preferences;
    juce::Label firstLine{"new label"};
    juce::Label secondLine{"new label"};
    juce::TextButton okButton{"OkButton"};
    juce::TextButton cancelButton{"CancelButton"};
    juce::ToggleButton dontWarnToggle{"DontWarning"};
};
