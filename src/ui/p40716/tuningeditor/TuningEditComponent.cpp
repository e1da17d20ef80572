/*
 * Builds the tuning page and keeps its widgets, the shared editor state and the edited tuning in
 * step. The constructor creates every child, sets their stacking order and selects a first target.
 * resized places the children from the layout, all shifted by one origin. Box edits go into the
 * tuning, and most refreshes are deferred through triggerAsyncUpdate, so handleAsyncUpdate reloads
 * the boxes, labels and mini keyboards in one pass. Mini keyboard presses, data changes, tab
 * switches and note events arrive as listener calls, and note events repaint the matching key
 * light and note light.
 */
#include "ui/p40716/tuningeditor/TuningEditComponent.h"

#include "ui/lookandfeel/Palette.h"

#include "app/DataChangeBroadcaster.h"
#include "app/uistate/EditorPageState.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/live/SharedNoteState.h"
#include "midi/p40716/live/NoteOnOffReceiver.h"
#include "ui/FontLibrary.h"
#include "ui/lookandfeel/Palette.h"
#include "ui/p40716/lookandfeel/ImageResources.h"
#include "ui/p40716/mainwindow/MainWindowCommands.h"
#include "ui/p40716/tuningeditor/TuningEditLayout.h"

namespace
{
namespace Layout = p40716_ui::TuningEditLayout;
using p40716_ui::EmbeddedImage;
using p40716_ui::ImageResources;

const juce::Colour tuningButtonOverlay(0x25e4e4e4);
const juce::Colour dimmedLabelColour(0x80ffffff);
const juce::Colour invisibleTextColour(0x00ffffff);
constexpr int initialTarget = 6;
// Matches the label that starts at full strength; for a user scale, updateSectionLabels later
// follows the state's scaleSection instead.
constexpr int initialSection = 5;
constexpr int topSection = 10;
constexpr int numTargetButtons = 12;

ui::TuningEditorState& state()
{
    return ui::tuningEditorState;
}

juce::Colour keyTextColour(int key)
{
    return Layout::isBlackKey(key) ? juce::Colours::white : juce::Colours::black;
}

// Section 0 is named "C-1"; section s ≥ 1 is named "C " followed by s − 1, so section 5 reads "C
// 4".
juce::String sectionName(int section)
{
    return section == 0 ? juce::String("C-1") : "C " + juce::String(section - 1);
}

// The outline takes the same colour as the text, so a transparent colour hides both.
void setBoxTextColour(juce::Slider& box, juce::Colour colour)
{
    box.setColour(juce::Slider::textBoxTextColourId, colour);
    box.setColour(juce::Slider::textBoxOutlineColourId, colour);
}
} // namespace

TuningEditComponent::TuningEditComponent()
    : TuningEditComponent(midi::MidiDeviceManager::getInstance()->getMidi())
{
}

TuningEditComponent::TuningEditComponent(CVTRMidi& noteSource)
    : background(EmbeddedImage::tuningEditorBackground),
      buttonFace(ImageResources::get(EmbeddedImage::buttonFace)),
      pressedButtonFace(ImageResources::get(EmbeddedImage::buttonFacePressed))
{
    setUpActionButton(writeButton, "WRITE");
    setUpActionButton(receiveButton, "RECEIVE");
    setUpActionButton(initializeButton, "INITIALIZE");

    // index % 6 + 1 labels the scale row and the octave row both 1...6.
    for (int index = 0; index < numTargetButtons; ++index)
        setUpTargetButton(index, juce::String(index % 6 + 1));

    for (int key = 0; key < numKeys; ++key)
    {
        // Note boxes and cent boxes are filled in key order, so index k of both arrays belongs to
        // key k.
        setUpBox(*noteBoxes.add(new TuningEditor::Slider()), key, true);
        setUpBox(*centBoxes.add(new TuningEditor::Slider()), key, false);
    }

    for (int section = 0; section < numSections; ++section)
    {
        auto* label = sectionLabels.add(new juce::Label({}, sectionName(section)));
        label->setFont(juce::Font(11.0f));
        label->setJustificationType(juce::Justification::centredLeft);
        label->setEditable(false, false, false);
        label->setColour(juce::Label::textColourId,
                         section == initialSection ? juce::Colours::white : dimmedLabelColour);
        // The striped page behind would leave the dimmed names too faint to read.
        label->setColour(juce::Label::backgroundColourId, juce::Colour(ui::palette::graphite));
        addAndMakeVisible(label);
    }

    setUpActionButton(templateButton, "TEMPLATE");
    // The template button is created after the section labels, so it sits above them until the
    // toFront calls below.
    for (auto* button : {&writeButton, &receiveButton, &initializeButton, &templateButton})
    {
        button->font = ui::FontLibrary::getInstance()->getFont("UserScaleButton");
        button->textColour = juce::Colours::white;
    }

    for (int section = 0; section < numSections; ++section)
    {
        auto* keyboard = miniKeyboards.add(new KbdDisplayComponent(section));
        keyboard->addListener(this);
        addAndMakeVisible(keyboard);
    }
    // All twelve key lights get the same bounds in resized; each one draws only its own key's
    // picture.
    for (int key = 0; key < numKeys; ++key)
        addAndMakeVisible(keyLights.add(new OctGuidDisplayComponent(key)));
    for (int note = 0; note < numNotes; ++note)
        addAndMakeVisible(noteLights.add(new KbdGuidDisplayComponent(note)));

    bindCommands();
    // The lights were added last and would cover the buttons and boxes; raising these restores
    // them above the key lights.
    for (auto* button : {&writeButton, &receiveButton, &initializeButton, &templateButton})
        button->toFront(false);
    for (auto* button : targetButtons)
        button->toFront(false);
    for (int key = 0; key < numKeys; ++key)
    {
        noteBoxes[key]->toFront(false);
        centBoxes[key]->toFront(false);
    }
    // Clicks never move keyboard focus into the page's children.
    for (auto* child : getChildren())
    {
        child->setWantsKeyboardFocus(false);
        child->setMouseClickGrabsKeyboardFocus(false);
    }
    setSize(790, 450);
    data::DataChangeBroadcaster::getInstance()->addListener(this);

    // Set before select, configureNoteBoxes and updateTargetButtons, because these read
    // editTarget; per the header, 6 is user scale 1.
    state().editTarget = initialTarget;
    tuning.select();
    configureNoteBoxes();
    updateTargetButtons();
    // Boxes, labels and mini keyboards are filled on the first async update, not in the
    // constructor.
    triggerAsyncUpdate();

    // Created last; until then updateNoteScope skips the receiver because it is null.
    noteReceiver = std::make_unique<p40716_midi::NoteOnOffReceiver>(noteSource);
    noteReceiver->addListener(this);
    updateNoteScope();
}

TuningEditComponent::~TuningEditComponent()
{
    // Stops note callbacks before the receiver is destroyed; cancelPendingUpdate then drops any
    // queued refresh.
    noteReceiver->removeListener(this);
    noteReceiver.reset();
    data::DataChangeBroadcaster::getInstance()->removeListener(this);
    cancelPendingUpdate();
}

void TuningEditComponent::setUpActionButton(ui::ImageTextButton& button, const juce::String& text)
{
    button.setButtonText(text);
    button.setImages(false, true, false, buttonFace, 1.0f, juce::Colour(), juce::Image(), 1.0f,
                     tuningButtonOverlay, pressedButtonFace, 1.0f, tuningButtonOverlay, 0.0f);
    button.addListener(this);
    addAndMakeVisible(button);
}

void TuningEditComponent::setUpTargetButton(int index, const juce::String& text)
{
    auto* button = targetButtons.add(new ui::ImageTextButton("new button"));
    button->setButtonText(text);
    // These faces are only a starting state; updateTargetButtons replaces them to mark the chosen
    // target.
    button->setImages(false, true, true, buttonFace, 1.0f, juce::Colour(), buttonFace, 1.0f, juce::Colour(),
                      pressedButtonFace, 1.0f, juce::Colour(), 0.0f);
    button->addListener(this);
    addAndMakeVisible(button);
}

void TuningEditComponent::setUpBox(TuningEditor::Slider& box, int key, bool isNoteBox)
{
    box.setSliderStyle(isNoteBox ? juce::Slider::LinearBarVertical : juce::Slider::LinearVertical);
    // Note boxes start at 0...127; configureNoteBoxes switches them to −12...23 when an octave is
    // the target.
    if (isNoteBox)
        box.setRange(0.0, 127.0, 1.0);
    else
        box.setRange(-50.0, 49.0, 1.0);
    box.setTextBoxStyle(juce::Slider::TextBoxAbove, false, 80, 20);
    box.setTextBoxIsEditable(true);
    box.setSliderSnapsToMousePosition(false);
    // The keyboard picture shows through.
    box.setColour(juce::Slider::textBoxBackgroundColourId, juce::Colours::transparentBlack);
    setBoxTextColour(box, keyTextColour(key));
    if (isNoteBox)
        box.setRelativeNote(false);
    box.addListener(this);
    addAndMakeVisible(box);
}

void TuningEditComponent::bindCommands()
{
    auto* commands = p40716_ui::MainWindowCommands::installed();
    // Without an installed command set, write, receive and template stay unbound; initialize is
    // handled directly in buttonClicked.
    if (commands == nullptr)
        return;
    auto& manager = commands->getCommandManager();
    writeButton.setCommandToTrigger(&manager, writeTuningCommand, false);
    receiveButton.setCommandToTrigger(&manager, receiveTuningCommand, false);
    templateButton.setCommandToTrigger(&manager, tuningTemplateCommand, false);
}

void TuningEditComponent::paint(juce::Graphics& g)
{
    g.setColour(juce::Colours::black);
    g.drawImage(background.get(), (Layout::backgroundArea() + origin).toFloat(),
                juce::RectanglePlacement::stretchToFit);
}

void TuningEditComponent::resized()
{
    // Computed first because every bound below adds it.
    origin = Layout::frameOrigin(getWidth(), getHeight());
    receiveButton.setBounds(Layout::receiveButton() + origin);
    writeButton.setBounds(Layout::writeButton() + origin);
    initializeButton.setBounds(Layout::initializeButton() + origin);
    templateButton.setBounds(Layout::templateButton() + origin);
    // Column c sets scale button c and octave button 6 + c; the two rows share x positions.
    for (int column = 0; column < numTargetButtons / 2; ++column)
    {
        targetButtons[column]->setBounds(Layout::scaleButton(column) + origin);
        targetButtons[numTargetButtons / 2 + column]->setBounds(Layout::octaveButton(column) + origin);
    }
    for (int key = 0; key < numKeys; ++key)
    {
        noteBoxes[key]->setBounds(Layout::noteBox(key) + origin);
        centBoxes[key]->setBounds(Layout::centBox(key) + origin);
        keyLights[key]->setBounds(Layout::keyLight() + origin);
    }
    for (int section = 0; section < numSections; ++section)
    {
        sectionLabels[section]->setBounds(Layout::sectionLabel(section) + origin);
        miniKeyboards[section]->setBounds(Layout::miniKeyboard(section) + origin);
    }
    for (int note = 0; note < numNotes; ++note)
    {
        noteLights[note]->setBounds(Layout::noteLight(note) + origin);
        // Raised on every layout so the note lights stay above the mini keyboards; presses still
        // pass through to the keyboards.
        noteLights[note]->toFront(false);
    }
}

void TuningEditComponent::buttonClicked(juce::Button* button)
{
    if (button == &initializeButton)
    {
        tuning.initialise();
        triggerAsyncUpdate();
        return;
    }
    // A button that is not a target button gives −1. Write, receive and template reach the manager
    // through their commands.
    const int index = targetButtons.indexOf(static_cast<ui::ImageTextButton*>(button));
    if (index < 0)
        return;
    const int half = numTargetButtons / 2;
    // Swaps the halves: scale button 2 gives target 8, and octave button 7 (index 7) gives target
    // 1.
    chooseTarget(index < half ? index + half : index - half);
}

void TuningEditComponent::chooseTarget(int target)
{
    state().editTarget = target;
    tuning.select();
    configureNoteBoxes();
    clearKeyLights();
    updateTargetButtons();
    updateNoteScope();
    // Lets the next async update write the tuning back through storeBack.
    state().tuningTargetChosen = true;
    triggerAsyncUpdate();
}

void TuningEditComponent::configureNoteBoxes()
{
    // For an octave, the note boxes hold a relative note in −12...23; for a scale, an absolute
    // note in 0...127.
    const bool octave = !state().isScaleTarget();
    for (auto* box : noteBoxes)
    {
        if (octave)
            box->setRange(-12.0, 23.0, 1.0);
        else
            box->setRange(0.0, 127.0, 1.0);
        box->setRelativeNote(octave);
    }
}

void TuningEditComponent::updateTargetButtons()
{
    const int half = numTargetButtons / 2;
    // The inverse of the mapping in buttonClicked: target 8 marks button 2, and target 1 marks
    // button 7.
    const int selected = state().isScaleTarget() ? state().editTarget - half : state().editTarget + half;
    for (int index = 0; index < numTargetButtons; ++index)
    {
        const auto& face = index == selected ? pressedButtonFace : buttonFace;
        targetButtons[index]->setImages(false, true, true, face, 1.0f, juce::Colour(), face, 1.0f,
                                        juce::Colour(), face, 1.0f, juce::Colour(), 0.0f);
    }
}

void TuningEditComponent::handleAsyncUpdate()
{
    repaintMiniKeyboards();
    loadBoxes();
    updateSectionLabels();
    updateNoteScope();
    // Skipped until a target has been chosen through chooseTarget, which dataChanged also calls.
    if (state().tuningTargetChosen)
        tuning.storeBack();
}

void TuningEditComponent::loadBoxes()
{
    // Loading never reports back: echoing the shown whole cents into the tuning would round
    // finer fractions away.
    for (int key = 0; key < numKeys; ++key)
    {
        const int entry = entryOf(key);
        const bool shown = isInTuning(entry);
        centBoxes[key]->setValue(shown ? tuning.getCents(entry) : 0, juce::dontSendNotification);
        // Entries past the tuning show 0 and are hidden and locked by setBoxUsable.
        noteBoxes[key]->setValue(shown ? tuning.getNote(entry) : 0, juce::dontSendNotification);
        setBoxUsable(key, shown);
    }
}

void TuningEditComponent::setBoxUsable(int key, bool usable)
{
    for (auto* box : {noteBoxes[key], centBoxes[key]})
    {
        // A transparent colour hides the value while the box keeps its place on the keyboard
        // picture.
        setBoxTextColour(*box, usable ? keyTextColour(key) : invisibleTextColour);
        box->setTextBoxIsEditable(usable);
        box->setInteractionEnabled(usable);
    }
}

void TuningEditComponent::updateSectionLabels()
{
    for (int section = 0; section < numSections; ++section)
    {
        const bool shown = state().isScaleTarget() && section == state().scaleSection;
        sectionLabels[section]->setColour(juce::Label::textColourId,
                                          shown ? juce::Colours::white : dimmedLabelColour);
    }
}

void TuningEditComponent::repaintMiniKeyboards()
{
    for (auto* keyboard : miniKeyboards)
        keyboard->repaint();
}

void TuningEditComponent::updateNoteScope()
{
    if (noteReceiver != nullptr)
        noteReceiver->setDisplayScope({state().isScaleTarget(), state().scaleSection});
}

TuningEditComponent::BoxPlace TuningEditComponent::placeOf(const TuningEditor::Slider* slider) const
{
    for (int key = 0; key < numKeys; ++key)
    {
        if (noteBoxes[key] == slider)
            return {key, false};
        if (centBoxes[key] == slider)
            return {key, true};
    }
    // An unknown slider gives key −1, which the callers treat as "ignore".
    return {};
}

int TuningEditComponent::entryOf(int key) const
{
    // Scale section 5, key 3 gives entry 63; octaves use the key itself.
    return state().isScaleTarget() ? 12 * state().scaleSection + key : key;
}

bool TuningEditComponent::isInTuning(int entry) const
{
    // In section 10, key 7 (G) gives entry 127 and is shown, while key 8 gives 128 and is not.
    return !state().isScaleTarget() || entry < numNotes;
}

void TuningEditComponent::sliderValueChanged(TuningEditor::Slider* slider)
{
    const auto place = placeOf(slider);
    if (place.key < 0)
        return;
    const int entry = entryOf(place.key);
    if (place.isCentBox)
    {
        if (isInTuning(entry))
        {
            // The cent box also writes the current note of the same key, so both values of the
            // entry stay paired.
            tuning.setCents(entry, juce::roundToInt(slider->getValue()));
            tuning.setNote(entry, juce::roundToInt(noteBoxes[place.key]->getValue()));
        }
    }
    else
    {
        tuning.setNote(entry, juce::roundToInt(slider->getValue()));
    }
    state().tuningEdited = true;
    // Defers the reload through the async updater, so boxes and labels are refreshed once per
    // batch of changes.
    refreshIfEdited();
}

void TuningEditComponent::sliderDragStarted(TuningEditor::Slider*)
{
    // Keeps a record at drag start; sliderDragEnded either restores it with the new values or puts
    // it back unchanged.
    tuning.keepLibraryRecord();
}

void TuningEditComponent::sliderDragEnded(TuningEditor::Slider* slider)
{
    const auto place = placeOf(slider);
    if (place.key < 0)
        return;
    const int entry = entryOf(place.key);
    const bool changed =
        juce::roundToInt(slider->getValue()) != juce::roundToInt(slider->getValueAtLastPress());
    if (changed && isInTuning(entry))
    {
        if (place.isCentBox)
            tuning.setCents(entry, juce::roundToInt(slider->getValue()));
        tuning.setNote(entry, juce::roundToInt(noteBoxes[place.key]->getValue()));
        tuning.restoreLibraryRecord();
        // A cent edit passes its entry, and a note edit passes noCentBox.
        tuning.storeUndoStep(place.isCentBox ? entry : p40716_ui::EditedTuning::noCentBox);
        state().tuningEdited = true;
    }
    else
    {
        tuning.putBackKeptRecord();
    }
    refreshIfEdited();
}

void TuningEditComponent::refreshIfEdited()
{
    if (!state().tuningEdited)
        return;
    // Cleared before the update is queued, so one edit triggers at most one refresh from here.
    state().tuningEdited = false;
    triggerAsyncUpdate();
}

void TuningEditComponent::sectionClicked()
{
    // Runs at once rather than deferred; the mini keyboard has already stored the new
    // scaleSection.
    repaintMiniKeyboards();
    configureNoteBoxes();
    loadBoxes();
    updateSectionLabels();
    clearKeyLights();
    updateNoteScope();
}

void TuningEditComponent::clearAllNoteLights()
{
    midi::SharedNoteState::get().heldNotes.fill(false);
    for (auto* light : noteLights)
        light->repaint();
}

void TuningEditComponent::clearKeyLights()
{
    if (!state().isScaleTarget())
        return;
    midi::SharedNoteState::get().heldPitchClasses.fill(false);
    for (auto* light : keyLights)
        light->repaint();
}

void TuningEditComponent::noteStateChanged(int note)
{
    // A note n lights key n % 12 and note light n & 0x7F, which is 0...127.
    keyLights[note % numKeys]->repaint();
    noteLights[note & 0x7F]->repaint();
}

void TuningEditComponent::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    auto* tabBar = dynamic_cast<juce::TabbedButtonBar*>(source);
    // Reacts only when a tab bar switches to the tuning page.
    if (tabBar == nullptr || tabBar->getCurrentTabIndex() != tuningPageIndex)
        return;
    ui::programListPageShown = false;
    tuning.storeBack();
    clearKeyLights();
    clearAllNoteLights();
}

void TuningEditComponent::dataChanged()
{
    // Re-selecting the current target reloads everything from the changed data.
    chooseTarget(state().editTarget);
}
