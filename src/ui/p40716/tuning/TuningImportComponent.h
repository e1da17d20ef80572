#pragma once

#include "ui/dialog/DialogContentComponent.h"

#include <juce_events/juce_events.h>

// The Scala import dialog: imports a scale file into the tuning being edited and a keyboard
// map file for later scale imports, and shows and clears the map in force. The imports act at
// once; "OK" only ends the dialog with 1.
class TuningImportComponent : public DialogContentComponent,
                              public juce::AsyncUpdater,
                              public juce::Button::Listener
{
public:
    TuningImportComponent();
    ~TuningImportComponent() override;

    juce::Label& getMapNameLabel() { return mapNameLabel; }
    juce::Label& getMapFileLabel() { return mapFileLabel; }
    juce::Label& getScalaFileLabel() { return scalaFileLabel; }
    juce::TextButton& getScaleImportButton() { return scaleImportButton; }
    juce::TextButton& getMapImportButton() { return mapImportButton; }
    juce::TextButton& getClearButton() { return clearButton; }
    juce::TextButton& getOkButton() { return okButton; }

    // The map name label takes the file name of the map in force, empty when none is.
    void updateMapFileLabel();

    void handleAsyncUpdate() override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;

private:
    juce::Label mapFileLabel{"new label", "Map File"};
    juce::Label scalaFileLabel{"new label", "Scala File"};
    juce::TextButton scaleImportButton{"new button"};
    juce::TextButton mapImportButton{"new button"};
    juce::Label mapNameLabel{"new label", {}};
    juce::TextButton clearButton{"new button"};
    juce::TextButton okButton{"new button"};
};
