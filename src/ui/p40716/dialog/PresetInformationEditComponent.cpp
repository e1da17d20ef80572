/*
 * Builds the preset-information dialog: five single-line text fields and two step boxes, each
 * beside a caption, plus OK and Cancel. showDialog keeps the component on its own stack frame for
 * the whole modal run and copies the gathered information out only when the run ends with 1. The
 * information member keeps its default values until an OK click reads every field into it, so
 * getPresetInformation means something only after OK. Each listener the constructor adds is
 * removed again in the destructor.
 */
#include "ui/p40716/dialog/PresetInformationEditComponent.h"

#include "app/text/LocalizedText.h"
#include "ui/dialog/ModalDialogPresenter.h"

namespace
{
// Turns the slider into a whole-number spin box from 1 to the maximum in steps of 1. The text box
// is read-only, so the value changes only through the arrows, and it starts at 1 without notifying
// listeners.
void setUpNumberBox(juce::Slider& box, double maximum)
{
    box.setSliderStyle(juce::Slider::IncDecButtons);
    box.setTextBoxStyle(juce::Slider::TextBoxLeft, true, 80, 20);
    box.setRange(1.0, maximum, 1.0);
    box.setValue(1.0, juce::dontSendNotification);
}
} // namespace

PresetInformationEditComponent::PresetInformationEditComponent()
{
    for (auto* editor : {&dataIdEditor, &nameEditor, &authorEditor, &dateEditor, &copyrightEditor})
    {
        editor->setMultiLine(false);
        editor->setReadOnly(false);
        editor->setScrollbarsShown(true);
        editor->setCaretVisible(true);
        editor->setPopupMenuEnabled(true);
        addChild(*editor);
    }
    focusWhenShown(dataIdEditor);

    // The version may run from 1 to 1000 and the program count from 1 to 100.
    setUpNumberBox(versionBox, 1000.0);
    setUpNumberBox(programCountBox, 100.0);
    for (auto* box : {&versionBox, &programCountBox})
    {
        box->addListener(this);
        addChild(*box);
    }

    // Six captions are looked up by key in the localized text table; the program-count label keeps
    // the text it was constructed with.
    const std::pair<juce::Label*, const char*> captions[] = {
        {&dataIdLabel, "PresetInformationDataId"},       {&nameLabel, "PresetInformationName"},
        {&authorLabel, "PresetInformationAuthor"},       {&dateLabel, "PresetInformationDate"},
        {&copyrightLabel, "PresetInformationCopyright"}, {&versionLabel, "PresetInformationVersion"}};
    for (const auto& [label, key] : captions)
        label->setText(localizedText(key), juce::dontSendNotification);
    // All seven labels, the program-count label included, get the shared label style.
    for (auto* label : {&dataIdLabel, &nameLabel, &authorLabel, &dateLabel, &copyrightLabel, &versionLabel,
                        &programCountLabel})
    {
        setUpLabel(*label);
        addChild(*label);
    }

    // The framework's translation set carries the Japanese word.
    cancelButton.setButtonText(juce::translate("Cancel"));
    okButton.setButtonText("OK");
    for (auto* button : {&cancelButton, &okButton})
    {
        button->addListener(this);
        addChild(*button);
    }

    // 16 pixels below the buttons, as on every dialog.
    setSize(480, 360);
}

PresetInformationEditComponent::~PresetInformationEditComponent()
{
    // Each listener is detached here, before the member widgets are destroyed.
    versionBox.removeListener(this);
    programCountBox.removeListener(this);
    cancelButton.removeListener(this);
    okButton.removeListener(this);
}

// Any answer other than 1 leaves the caller's struct untouched, because result is assigned only on
// 1.
int PresetInformationEditComponent::showDialog(p40716_data::PresetInformation& result)
{
    PresetInformationEditComponent content;
    const auto answer = ui::ModalDialogPresenter::show(content, localizedText("PresetInformationEditTitle"));
    if (answer == 1)
        result = content.getPresetInformation();
    return answer;
}

void PresetInformationEditComponent::resized()
{
    // References let one loop place text editors and sliders alike, each with its own caption
    // width.
    const struct
    {
        juce::Label& label;
        int labelWidth;
        juce::Component& field;
        int fieldWidth;
    } rows[] = {
        {dataIdLabel, 120, dataIdEditor, 288},         {nameLabel, 120, nameEditor, 288},
        {authorLabel, 120, authorEditor, 288},         {dateLabel, 120, dateEditor, 288},
        {copyrightLabel, 120, copyrightEditor, 288},   {versionLabel, 120, versionBox, 150},
        {programCountLabel, 96, programCountBox, 150},
    };
    // Rows start at y 24 and step by 40, so the seventh row lands at 264 and ends at 288, above
    // the buttons at 320.
    auto y = 24;
    for (const auto& row : rows)
    {
        row.label.setBounds(24, y, row.labelWidth, 24);
        // Every field starts at x 152, 8 pixels right of a 120-wide caption at x 24. The text
        // fields are 288 wide, reaching x 440.
        row.field.setBounds(152, y, row.fieldWidth, 24);
        y += 40;
    }
    okButton.setBounds(272, 320, 78, 24);
    cancelButton.setBounds(360, 320, 78, 24);
}

// Changes in the step boxes are read only when OK is pressed, so nothing happens here.
void PresetInformationEditComponent::sliderValueChanged(juce::Slider*) {}

void PresetInformationEditComponent::buttonClicked(juce::Button* button)
{
    if (button == &okButton)
    {
        information.dataID = dataIdEditor.getText();
        information.name = nameEditor.getText();
        information.author = authorEditor.getText();
        information.date = dateEditor.getText();
        information.copyright = copyrightEditor.getText();
        // The step boxes hold doubles; with a step of 1, rounding only converts them to int.
        information.version = juce::roundToInt(versionBox.getValue());
        information.numOfProg = juce::roundToInt(programCountBox.getValue());
        endDialog(1);
    }
    else if (button == &cancelButton)
    {
        endDialog(0);
    }
}
