#pragma once

#include "app/DataChangeObserver.h"
#include "app/p40716/CurrentProgramDataObserver.h"
#include "app/p40716/command/CommandIds.h"
#include "ui/lookandfeel/ImageTextButton.h"
#include "ui/p40716/mainwindow/ProgramNameDisplayComponent.h"

// The strip above the pages: logo, the current-program display and the two buttons that
// write and receive the whole library through their commands.
class HeaderComponent : public juce::Component,
                        public p40716_data::CurrentProgramDataObserver,
                        public data::DataChangeObserver,
                        public juce::Button::Listener
{
public:
    static constexpr int writeAllCommand = p40716_menu::midiWriteLibrary;
    static constexpr int receiveAllCommand = p40716_menu::midiReceiveLibrary;

    HeaderComponent();
    ~HeaderComponent() override;

    // Shows the current program, or dashes when there is none.
    void updateProgramDisplay();

    const ProgramNameDisplayComponent& getDisplay() const { return display; }
    juce::Button& getWriteAllButton() { return writeAllButton; }
    juce::Button& getReceiveAllButton() { return receiveAllButton; }

    void paint(juce::Graphics& g) override;
    void resized() override;

    void currentProgramChanged() override { updateProgramDisplay(); }
    void dataChanged() override { updateProgramDisplay(); }
    void buttonClicked(juce::Button*) override {}

private:
    // The width the header's parts were placed for; a wider header moves the display and the
    // buttons along with the centre and the right edge.
    static constexpr int designWidth = 790;
    int displayShift() const;

public:
    // The buttons' size at the design width; on a wider header they grow with its width, up
    // to what the header's height holds (two buttons one above the other).
    static constexpr int buttonWidth = 80;
    static constexpr int buttonHeight = 24;
    static constexpr int largestButtonHeight = 29;
    static constexpr double largestButtonScale = 1.6;
    // The buttons' right edge stays this far from the header's.
    static constexpr int buttonsRightMargin = 131;

private:
    // The button text's size at the design width.
    float buttonFontHeight = 13.0f;

    void setUpButton(ui::ImageTextButton& button, const juce::String& text, int commandId);

    ProgramNameDisplayComponent display;
    ui::ImageTextButton writeAllButton{"new button"};
    ui::ImageTextButton receiveAllButton{"new button"};
    const juce::Image buttonFace;
    const juce::Image pressedButtonFace;
    const juce::Image logo;
    const juce::Image displayFrame;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(HeaderComponent)
};
