/*
 * Builds the Scala import dialog in two rows: the map file row has its import button, name field
 * and clear button, and the scale file row has its import button, with OK below. Each import runs
 * a file dialog at once through a new FileDialogProcessor. The name field reads the map in force
 * from ScalaMapInForce, first after the constructor has returned and again after each map change.
 */
#include "ui/p40716/tuning/TuningImportComponent.h"

#include "app/p40716/file/ScalaMapInForce.h"
#include "app/text/LocalizedText.h"
#include "ui/file/FileDialogProcessor.h"

TuningImportComponent::TuningImportComponent()
{
    mapFileLabel.setText(localizedText("ImportTuningMapFile"), juce::dontSendNotification);
    scalaFileLabel.setText(localizedText("ImportTuningScalaFile"), juce::dontSendNotification);
    for (auto* label : {&mapFileLabel, &scalaFileLabel})
    {
        setUpLabel(*label);
        addChild(*label);
    }

    scaleImportButton.setButtonText("Import");
    mapImportButton.setButtonText("Import");

    setUpLabel(mapNameLabel);
    // The white fill and black outline make the map name label look like a field.
    mapNameLabel.setColour(juce::Label::backgroundColourId, juce::Colour(0xffffffff));
    mapNameLabel.setColour(juce::Label::outlineColourId, juce::Colour(0xff000000));

    clearButton.setButtonText("Clr");
    okButton.setButtonText("OK");

    addChild(scaleImportButton);
    addChild(mapImportButton);
    addChild(mapNameLabel);
    addChild(clearButton);
    addChild(okButton);
    for (auto* button : {&scaleImportButton, &mapImportButton, &clearButton, &okButton})
        button->addListener(this);

    scaleImportButton.setButtonText(localizedText("CommonImport"));
    mapImportButton.setButtonText(localizedText("CommonImport"));
    clearButton.setButtonText(localizedText("CommonClr"));

    setSize(470, 144);
    // The map name is filled in once the dialog is showing.
    triggerAsyncUpdate();
}

TuningImportComponent::~TuningImportComponent()
{
    // Without this, a pending update could call handleAsyncUpdate on a destroyed dialog.
    cancelPendingUpdate();
    for (auto* button : {&scaleImportButton, &mapImportButton, &clearButton, &okButton})
        button->removeListener(this);
}

void TuningImportComponent::updateMapFileLabel()
{
    mapNameLabel.setText(p40716_application::ScalaMapInForce::getInstance()->getMapFileName(),
                         juce::dontSendNotification);
}

void TuningImportComponent::handleAsyncUpdate()
{
    updateMapFileLabel();
}

void TuningImportComponent::resized()
{
    mapFileLabel.setBounds(24, 24, 64, 24);
    mapImportButton.setBounds(96, 24, 88, 24);
    mapNameLabel.setBounds(200, 24, 160, 24);
    clearButton.setBounds(376, 24, 62, 24);
    scalaFileLabel.setBounds(24, 72, 64, 24);
    scaleImportButton.setBounds(96, 72, 88, 24);
    okButton.setBounds(288, 96, 152, 24);
}

void TuningImportComponent::buttonClicked(juce::Button* button)
{
    if (button == &scaleImportButton)
    {
        // A scale import leaves the map as it is, so the name field is not refreshed.
        p40716_application::FileDialogProcessor().importScala();
    }
    else if (button == &mapImportButton)
    {
        p40716_application::FileDialogProcessor().importMap();
        updateMapFileLabel();
    }
    else if (button == &clearButton)
    {
        // After clearing, no map is in force and the field shows an empty name.
        p40716_application::ScalaMapInForce::getInstance()->resetMap();
        updateMapFileLabel();
    }
    else if (button == &okButton)
    {
        // There is no Cancel here: the imports have already taken effect, and OK only ends the
        // dialog.
        endDialog(1);
    }
}
