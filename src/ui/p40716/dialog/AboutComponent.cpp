#include "ui/p40716/dialog/AboutComponent.h"

#include "app/ApplicationInfo.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/ModalDialogScope.h"
#include "ui/dialog/ModalDialogPresenter.h"
#include "ui/p40716/lookandfeel/ImageResources.h"

AboutComponent::AboutComponent()
    : picture(p40716_ui::ImageResources::get(p40716_ui::EmbeddedImage::aboutPicture))
{
    // The localized "AboutVersion" text has its %1 replaced by the application's version string.
    versionLabel.setText(localizedText("AboutVersion").replace("%1", application::applicationVersion),
                         juce::dontSendNotification);
    copyrightLabel.setText(copyrightLine, juce::dontSendNotification);
    for (auto* label : {&versionLabel, &copyrightLabel})
    {
        setUpLabel(*label);
        // The picture's lower strip is dark.
        label->setColour(juce::Label::textColourId, juce::Colour(0xffd9d6cf));
        addChild(*label);
    }
    setSize(600, 400);
}

void AboutComponent::showDialog()
{
    ui::ModalDialogScope scope;
    // While another modal dialog is showing, nothing is built or shown.
    if (scope.isDialogAlreadyShowing())
        return;
    AboutComponent content;
    ui::ModalDialogPresenter::show(content, localizedText("AboutDialogTitle"));
}

void AboutComponent::paint(juce::Graphics& g)
{
    DialogContentComponent::paint(g);
    // An image that failed to load leaves only the base class's painting.
    if (picture.isValid())
        g.drawImage(picture, juce::Rectangle<float>(0.0f, 0.0f, 600.0f, 400.0f));
}

void AboutComponent::resized()
{
    versionLabel.setBounds(344, 368, 246, 24);
    copyrightLabel.setBounds(16, 368, 280, 24);
}

void AboutComponent::mouseDown(const juce::MouseEvent&)
{
    endDialog(0);
}
