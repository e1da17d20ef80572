#pragma once

#include "ui/dialog/DialogContentComponent.h"

// The about box: the picture at half size with the version and copyright lines over its
// lower strip. A click on the picture closes it.
class AboutComponent : public DialogContentComponent
{
public:
    static constexpr const char* copyrightLine = "Copyright (C) VALTOR. All rights reserved.";

    AboutComponent();

    // Takes the modal dialog scope; shows nothing while another dialog is open.
    static void showDialog();

    juce::Label& getVersionLabel() { return versionLabel; }
    juce::Label& getCopyrightLabel() { return copyrightLabel; }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;

private:
    juce::Image picture;
    juce::Label versionLabel{"new label"};
    juce::Label copyrightLabel{"new label"};
};
