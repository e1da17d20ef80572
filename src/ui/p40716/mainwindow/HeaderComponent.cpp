#include "ui/p40716/mainwindow/HeaderComponent.h"

#include "app/DataChangeBroadcaster.h"
#include "app/p40716/CurrentProgramData.h"
#include "ui/FontLibrary.h"
#include "ui/p40716/lookandfeel/ImageResources.h"
#include "ui/p40716/mainwindow/MainWindowCommands.h"

namespace
{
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
    button.setImages(false, true, false, buttonFace, 1.0f, juce::Colour(), juce::Image(), 1.0f, buttonOverlay,
                     pressedButtonFace, 1.0f, buttonOverlay, 0.0f);
    button.font = ui::FontLibrary::getInstance()->getFont("HeaderModeButton");
    button.textColour = juce::Colours::white;
    if (auto* commands = p40716_ui::MainWindowCommands::installed())
        button.setCommandToTrigger(&commands->getCommandManager(), commandId, false);
    addAndMakeVisible(button);
}

void HeaderComponent::updateProgramDisplay()
{
    const auto& current = *p40716_data::CurrentProgramData::getInstance();
    if (!current.hasCurrentProgram())
    {
        display.setDisplayTexts("Prog ---", juce::String::repeatedString("-", 16));
        return;
    }

    const auto prefix =
        current.getSource() == p40716_data::CurrentProgramData::presetProgram ? "Preset" : "Prog";
    display.setDisplayTexts(prefix + juce::String::formatted(" %03d", current.getProgramIndex() + 1),
                            current.getCurrentProgram().getName().trim());
}

int HeaderComponent::displayShift() const
{
    return juce::jmax(0, getWidth() - designWidth) / 2;
}

int HeaderComponent::buttonShift() const
{
    return juce::jmax(0, getWidth() - designWidth);
}

void HeaderComponent::paint(juce::Graphics& g)
{
    // The logo keeps the left edge, the display the middle, the buttons the right edge.
    const auto shift = static_cast<float>(displayShift());
    g.setColour(juce::Colours::black);
    g.fillRect(276 + displayShift(), 12, 212, 42);
    g.drawImage(logo, {20.0f, 8.0f, 220.0f, 48.0f}, juce::RectanglePlacement::stretchToFit);
    g.drawImage(displayFrame, {254.0f + shift, 8.0f, 264.0f, 52.0f}, juce::RectanglePlacement::stretchToFit);
}

void HeaderComponent::resized()
{
    display.setBounds(290 + displayShift(), 14, 204, 40);
    writeAllButton.setBounds(579 + buttonShift(), 8, 80, 24);
    receiveAllButton.setBounds(579 + buttonShift(), 37, 80, 24);
}
