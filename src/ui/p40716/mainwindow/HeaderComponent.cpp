/*
 * Builds the header strip from embedded images and two command buttons. It keeps the program
 * display in step with the current program and with data changes through two observer
 * registrations, made in the constructor and removed in the destructor. Painting and layout use
 * fixed positions for the 790-pixel design width. On a wider header the display moves right by
 * half the extra width, and the buttons move with the right edge and grow with the width.
 */
#include "ui/p40716/mainwindow/HeaderComponent.h"

#include "app/DataChangeBroadcaster.h"
#include "app/p40716/CurrentProgramData.h"
#include "ui/FontLibrary.h"
#include "ui/p40716/lookandfeel/ImageResources.h"
#include "ui/p40716/mainwindow/MainWindowCommands.h"

namespace
{
// The translucent overlay tints the button face in the hover and pressed states.
const juce::Colour buttonOverlay(0x25e4e4e4);
}

HeaderComponent::HeaderComponent()
    : buttonFace(p40716_ui::ImageResources::get(p40716_ui::EmbeddedImage::buttonFace)),
      pressedButtonFace(p40716_ui::ImageResources::get(p40716_ui::EmbeddedImage::buttonFacePressed)),
      logo(p40716_ui::ImageResources::get(p40716_ui::EmbeddedImage::headerLogo)),
      displayFrame(p40716_ui::ImageResources::get(p40716_ui::EmbeddedImage::headerDisplayFrame))
{
    display.setName("new component");
    addAndMakeVisible(display);
    setUpButton(writeAllButton, "WRITE ALL", writeAllCommand);
    setUpButton(receiveAllButton, "RECEIVE ALL", receiveAllCommand);

    setSize(designWidth, 100);
    p40716_data::CurrentProgramData::getInstance()->addListener(this);
    data::DataChangeBroadcaster::getInstance()->addListener(this);
    updateProgramDisplay();
}

HeaderComponent::~HeaderComponent()
{
    data::DataChangeBroadcaster::getInstance()->removeListener(this);
    p40716_data::CurrentProgramData::getInstance()->removeListener(this);
}

void HeaderComponent::setUpButton(ui::ImageTextButton& button, const juce::String& text, int commandId)
{
    button.setButtonText(text);
    button.addListener(this);
    // Images rescale with the button, and the hover and pressed states carry the overlay. An alpha
    // threshold of 0 makes every pixel of the button clickable.
    button.setImages(false, true, false, buttonFace, 1.0f, juce::Colour(), juce::Image(), 1.0f, buttonOverlay,
                     pressedButtonFace, 1.0f, buttonOverlay, 0.0f);
    button.font = ui::FontLibrary::getInstance()->getFont("HeaderModeButton");
    // Remembers the library font's height as the text size at the design width, and resized scales
    // from it. Both buttons read the same font.
    buttonFontHeight = button.font.getHeight();
    button.textColour = juce::Colours::white;
    // Without an installed command set, the buttons trigger no command.
    if (auto* commands = p40716_ui::MainWindowCommands::installed())
        button.setCommandToTrigger(&commands->getCommandManager(), commandId, false);
    addAndMakeVisible(button);
}

void HeaderComponent::updateProgramDisplay()
{
    const auto& current = *p40716_data::CurrentProgramData::getInstance();
    // With no current program, the display shows "Prog ---" and sixteen dashes.
    if (!current.hasCurrentProgram())
    {
        display.setDisplayTexts("Prog ---", juce::String::repeatedString("-", 16));
        return;
    }

    const auto prefix =
        current.getSource() == p40716_data::CurrentProgramData::presetProgram ? "Preset" : "Prog";
    // The stored index counts from 0 and is shown from 1 in three digits: index 4 of a preset
    // shows "Preset 005", otherwise "Prog 005".
    display.setDisplayTexts(prefix + juce::String::formatted(" %03d", current.getProgramIndex() + 1),
                            current.getCurrentProgram().getName().trim());
}

int HeaderComponent::displayShift() const
{
    // A header 890 wide shifts by 50; one at 790 or narrower does not shift.
    return juce::jmax(0, getWidth() - designWidth) / 2;
}

void HeaderComponent::paint(juce::Graphics& g)
{
    // The logo keeps the left edge, the display the middle, the buttons the right edge.
    const auto shift = static_cast<float>(displayShift());
    g.setColour(juce::Colours::black);
    // The black field sits behind the display frame's clear part and moves with it.
    g.fillRect(276 + displayShift(), 12, 212, 42);
    g.drawImage(logo, {20.0f, 8.0f, 220.0f, 48.0f}, juce::RectanglePlacement::stretchToFit);
    g.drawImage(displayFrame, {254.0f + shift, 8.0f, 264.0f, 52.0f}, juce::RectanglePlacement::stretchToFit);
}

void HeaderComponent::resized()
{
    display.setBounds(290 + displayShift(), 14, 204, 40);
    // Beside an enlarged tuning editor the buttons grow with the width, their text with them.
    const auto scale = juce::jlimit(1.0, largestButtonScale, getWidth() / static_cast<double>(designWidth));
    const int width = juce::roundToInt(buttonWidth * scale);
    const int height = juce::jmin(largestButtonHeight, juce::roundToInt(buttonHeight * scale));
    const int x = juce::jmax(designWidth, getWidth()) - buttonsRightMargin - width;
    writeAllButton.setBounds(x, 8, width, height);
    receiveAllButton.setBounds(x, 8 + height + 5, width, height);
    // The text grows with the button height: 13 × 29 / 24 gives about 15.7.
    for (auto* button : {&writeAllButton, &receiveAllButton})
        button->font = button->font.withHeight(buttonFontHeight * static_cast<float>(height) / buttonHeight);
}
