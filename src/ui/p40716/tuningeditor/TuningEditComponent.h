#pragma once

#include "app/DataChangeObserver.h"
#include "app/p40716/command/CommandIds.h"
#include "midi/live/NoteStateListener.h"
#include "ui/lookandfeel/ImageTextButton.h"
#include "ui/p40716/lookandfeel/ImageResources.h"
#include "ui/p40716/tuningeditor/EditedTuning.h"
#include "ui/p40716/tuningeditor/KbdDisplayComponent.h"
#include "ui/p40716/tuningeditor/KbdGuidDisplayComponent.h"
#include "ui/p40716/tuningeditor/OctGuidDisplayComponent.h"
#include "ui/p40716/tuningeditor/TuningEditorSlider.h"

class CVTRMidi;

namespace p40716_midi
{
class NoteOnOffReceiver;
}

// The "MICROTUNING" page's editor of the six user scales and six user octaves: target
// buttons, a one-octave keyboard with a note box and a cent box on every key, the strip of
// eleven mini keyboards that chooses the octave section of a user scale, lights for the notes
// the device plays, and the buttons that receive, write, initialise and template the tuning.
class TuningEditComponent : public juce::Component,
                            public KbdDisplayComponentListener,
                            public juce::AsyncUpdater,
                            public data::DataChangeObserver,
                            public NoteStateListener,
                            public TuningEditor::Slider::Listener,
                            public juce::ChangeListener,
                            public juce::Button::Listener
{
public:
    static constexpr int numKeys = 12;
    static constexpr int numSections = 11;
    static constexpr int numNotes = 128;
    static constexpr int writeTuningCommand = p40716_menu::midiWriteTuning;
    static constexpr int receiveTuningCommand = p40716_menu::midiReceiveTuning;
    static constexpr int tuningTemplateCommand = p40716_menu::fileTuningTemplate;
    static constexpr int tuningPageIndex = 1;

    // Watches the notes arriving at the device manager's port layer.
    TuningEditComponent();
    // Watches the notes arriving at the given port layer.
    explicit TuningEditComponent(CVTRMidi& noteSource);
    ~TuningEditComponent() override;

    // Target 0...5: user octave 1...6; 6...11: user scale 1...6.
    void chooseTarget(int target);
    void clearAllNoteLights();
    // Only while a user scale is the target.
    void clearKeyLights();

    juce::Button& getWriteButton() { return writeButton; }
    juce::Button& getReceiveButton() { return receiveButton; }
    juce::Button& getInitializeButton() { return initializeButton; }
    juce::Button& getTemplateButton() { return templateButton; }
    juce::Button& getScaleButton(int scaleIndex) { return *targetButtons[scaleIndex]; }
    juce::Button& getOctaveButton(int octaveIndex) { return *targetButtons[numKeys / 2 + octaveIndex]; }
    TuningEditor::Slider& getNoteBox(int key) { return *noteBoxes[key]; }
    TuningEditor::Slider& getCentBox(int key) { return *centBoxes[key]; }
    juce::Label& getSectionLabel(int section) { return *sectionLabels[section]; }
    KbdDisplayComponent& getMiniKeyboard(int section) { return *miniKeyboards[section]; }
    OctGuidDisplayComponent& getKeyLight(int key) { return *keyLights[key]; }
    KbdGuidDisplayComponent& getNoteLight(int note) { return *noteLights[note]; }

    void paint(juce::Graphics& g) override;
    void resized() override;

    void buttonClicked(juce::Button* button) override;
    void sliderValueChanged(TuningEditor::Slider* slider) override;
    void sliderDragStarted(TuningEditor::Slider* slider) override;
    void sliderDragEnded(TuningEditor::Slider* slider) override;
    void sectionClicked() override;
    void noteStateChanged(int note) override;
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void dataChanged() override;
    void handleAsyncUpdate() override;

    // The clock that tells whether steps on a cent box are close enough to be one undo step.
    void setClock(p40716_ui::EditedTuning::Clock clock) { tuning.setClock(std::move(clock)); }

private:
    struct BoxPlace
    {
        int key = -1;
        bool isCentBox = false;
    };

    void setUpActionButton(ui::ImageTextButton& button, const juce::String& text);
    void setUpTargetButton(int index, const juce::String& text);
    void setUpBox(TuningEditor::Slider& box, int key, bool isNoteBox);
    void setBoxUsable(int key, bool usable);
    void bindCommands();

    void configureNoteBoxes();
    void updateTargetButtons();
    void loadBoxes();
    void updateSectionLabels();
    void repaintMiniKeyboards();
    void updateNoteScope();
    void refreshIfEdited();

    BoxPlace placeOf(const TuningEditor::Slider* slider) const;
    // The scale entry or octave key that key 0...11 of the keyboard edits.
    int entryOf(int key) const;
    bool isInTuning(int entry) const;

    ui::ImageTextButton writeButton{"WRITE"};
    ui::ImageTextButton receiveButton{"RECEIVE"};
    ui::ImageTextButton initializeButton{"INITIALIZE"};
    ui::ImageTextButton templateButton{"TEMPLATE"};
    // User scales 1...6, then user octaves 1...6.
    juce::OwnedArray<ui::ImageTextButton> targetButtons;
    juce::OwnedArray<TuningEditor::Slider> noteBoxes;
    juce::OwnedArray<TuningEditor::Slider> centBoxes;
    juce::OwnedArray<juce::Label> sectionLabels;
    juce::OwnedArray<KbdDisplayComponent> miniKeyboards;
    juce::OwnedArray<OctGuidDisplayComponent> keyLights;
    juce::OwnedArray<KbdGuidDisplayComponent> noteLights;
    const p40716_ui::EmbeddedPicture background;
    // Where the parts' frame sits: the parts stay together, centred in a larger page.
    juce::Point<int> origin;
    const juce::Image buttonFace;
    const juce::Image pressedButtonFace;
    p40716_ui::EditedTuning tuning;
    std::unique_ptr<p40716_midi::NoteOnOffReceiver> noteReceiver;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TuningEditComponent)
};
