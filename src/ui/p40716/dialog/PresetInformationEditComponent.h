#pragma once

#include "data/p40716/PresetInformation.h"
#include "ui/dialog/DialogContentComponent.h"

// Asks for the describing information of a preset file being made. The fields start empty;
// "OK" copies them into the result unchecked and ends with 1, "Cancel" ends with 0.
class PresetInformationEditComponent : public DialogContentComponent,
                                       public juce::Slider::Listener,
                                       public juce::Button::Listener
{
public:
    PresetInformationEditComponent();
    ~PresetInformationEditComponent() override;

    // Shows the dialog; on 1 the information holds what was typed. The caller holds the modal
    // dialog scope while its file chooser and this dialog are open.
    static int showDialog(p40716_data::PresetInformation& information);

    const p40716_data::PresetInformation& getPresetInformation() const { return information; }

    juce::TextEditor& getDataIdEditor() { return dataIdEditor; }
    juce::TextEditor& getNameEditor() { return nameEditor; }
    juce::TextEditor& getAuthorEditor() { return authorEditor; }
    juce::TextEditor& getDateEditor() { return dateEditor; }
    juce::TextEditor& getCopyrightEditor() { return copyrightEditor; }
    juce::Slider& getVersionBox() { return versionBox; }
    juce::Slider& getProgramCountBox() { return programCountBox; }
    juce::TextButton& getOkButton() { return okButton; }
    juce::TextButton& getCancelButton() { return cancelButton; }

    void resized() override;
    void sliderValueChanged(juce::Slider* slider) override;
    void buttonClicked(juce::Button* button) override;

private:
    p40716_data::PresetInformation information;

    juce::TextEditor dataIdEditor{"new text editor"};
    juce::TextEditor nameEditor{"new text editor"};
    juce::TextEditor authorEditor{"new text editor"};
    juce::TextEditor dateEditor{"new text editor"};
    juce::TextEditor copyrightEditor{"new text editor"};
    juce::Slider versionBox{"new slider"};
    juce::Slider programCountBox{"new slider"};
    juce::Label dataIdLabel{"new label", "data ID"};
    juce::Label nameLabel{"new label", "preset name"};
    juce::Label authorLabel{"new label", "author"};
    juce::Label dateLabel{"new label", "date"};
    juce::Label copyrightLabel{"new label", "copyright"};
    juce::Label versionLabel{"new label", "version"};
    juce::Label programCountLabel{"new label", "Program  1 ~"};
    juce::TextButton cancelButton{"new button"};
    juce::TextButton okButton{"new button"};
};
