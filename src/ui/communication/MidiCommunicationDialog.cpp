#include "ui/communication/MidiCommunicationDialog.h"

#include "app/text/LocalizedText.h"
#include "app/uistate/ModalDialogScope.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/engine/MidiCommunicationProcess.h"
#include "midi/engine/MidiCommunicationThread.h"
#include "ui/FontLibrary.h"
#include "ui/communication/DialogWithNoCloseButton.h"
#include "ui/lookandfeel/Palette.h"

#include <cstdio>

namespace midi
{
namespace
{
// The dialogs' white, also behind the detail text, so it reads as part of the dialog.
const juce::Colour kBackground{ui::palette::page};

constexpr int kStopTimeoutMs = 2000;
} // namespace

int MidiCommunicationDialog::runModal(const juce::String& title, MidiCommunicationProcess& process,
                                      bool keepOpenOnSuccess, MidiDeviceManager& deviceManager,
                                      std::function<void()> afterPortFailure,
                                      std::function<void()> openPreferences)
{
    // The exchange always shows; the scope only keeps menus and drops off meanwhile.
    ui::ModalDialogScope modalScope;

    auto dialog = std::make_unique<MidiCommunicationDialog>(process, keepOpenOnSuccess, deviceManager);
    dialog->setAfterPortFailure(std::move(afterPortFailure));

    DialogWithNoCloseButton window(title, kBackground);
    window.setContentNonOwned(dialog.get(), true);
    window.setResizable(false, false);
    // The window already fits the dialog (and its title bar); it keeps fitting as it grows.
    window.centreWithSize(window.getWidth(), window.getHeight());
    window.setVisible(true);

    const int result = window.runModalLoop();

    window.clearContentComponent();
    dialog.reset();
    if (result == preferencesChosen)
    {
        // The scope still holds: Preferences opens once the dialog is gone.
        if (openPreferences)
            juce::MessageManager::callAsync(std::move(openPreferences));
        return 1;
    }
    return result;
}

MidiCommunicationDialog::MidiCommunicationDialog(MidiCommunicationProcess& processToRun, bool keepOpen,
                                                 MidiDeviceManager& manager)
    : process(processToRun), deviceManager(manager), keepOpenOnSuccess(keepOpen)
{
    setLookAndFeel(&look.get());
    auto& fonts = *ui::FontLibrary::getInstance();

    statusLabel.setFont(fonts.getFont("MidiCommunicationDialogStatus"));
    statusLabel.setJustificationType(juce::Justification::centredTop);
    statusLabel.setEditable(false, false, false);
    addAndMakeVisible(statusLabel);

    detailText.setFont(fonts.getFont("MidiCommunicationDialogDetail"));
    detailText.setReadOnly(true);
    detailText.setMultiLine(true, true);
    detailText.setCaretVisible(false);
    detailText.setPopupMenuEnabled(false);
    detailText.setColour(juce::TextEditor::backgroundColourId, kBackground);
    detailText.setColour(juce::TextEditor::highlightColourId, kBackground);
    detailText.setColour(juce::TextEditor::shadowColourId, kBackground);
    addChildComponent(detailText);

    cancelButton.setButtonText(localizedText("CommonCancel"));
    cancelButton.addListener(this);
    addAndMakeVisible(cancelButton);
    cancelButton.setVisible(process.canCancel());

    // Shows "OK" once the exchange has ended.
    okButton.setButtonText(localizedText("CommonCancel"));
    okButton.addListener(this);
    okButton.setEnabled(false);
    addAndMakeVisible(okButton);
    okButton.setVisible(keepOpenOnSuccess);

    preferencesButton.setButtonText(localizedText("ConnectionPreferencesButton"));
    preferencesButton.addListener(this);
    addChildComponent(preferencesButton);

    progressBar.setRange(0.0, 100.0, 1.0);
    progressBar.setTextBoxIsEditable(false);
    progressBar.setSliderStyle(juce::Slider::LinearBar);
    addAndMakeVisible(progressBar);

    setName("MidiCommunicationDialog");
    setSize(width, heightWithoutDetail);
    // The bar's text box took its colours from the default look when it was made; made again
    // now that the bar is inside the dialog, it takes the program's.
    sendLookAndFeelChange();

    thread = std::make_unique<MidiCommunicationThread>(process);
    thread->addListener(this);
    process.addListener(this);
}

MidiCommunicationDialog::~MidiCommunicationDialog()
{
    preferencesButton.removeListener(this);
    setLookAndFeel(nullptr);
    process.removeListener(this);
    thread->removeListener(this);
    cancelPendingUpdate();
    if (thread->isThreadRunning())
    {
        thread->signalThreadShouldExit();
        if (!thread->stopThread(kStopTimeoutMs))
            std::printf("cannot stop MIDI communication thread.\n");
    }
}

int MidiCommunicationDialog::neededHeight() const
{
    return detailText.isVisible() ? heightWithDetail : heightWithoutDetail;
}

void MidiCommunicationDialog::fitHeight()
{
    if (getHeight() != neededHeight())
        setSize(width, neededHeight());
    else
        resized();
}

void MidiCommunicationDialog::resized()
{
    statusLabel.setBounds(20, 24, 420, 40);
    int y = 64;
    if (detailText.isVisible())
    {
        detailText.setBounds(20, 52, 420, 45);
        y = 114;
    }
    progressBar.setBounds(20, y, 420, 24);
    // Without the bar (nothing was exchanged) the buttons take its place.
    const int buttonY = progressBar.isVisible() ? y + 40 : y;
    okButton.setBounds(352, buttonY, 88, 24);
    cancelButton.setBounds(352, buttonY, 88, 24);
    preferencesButton.setBounds(352 - 8 - 140, buttonY, 140, 24);
}

void MidiCommunicationDialog::visibilityChanged()
{
    if (started || !isVisible())
        return;
    started = true;

    // Held until the thread has ended, so no other exchange uses the ports meanwhile.
    deviceManager.getExchangeLock().enter();
    if (deviceManager.openPorts())
    {
        thread->startThread();
        return;
    }
    deviceManager.getExchangeLock().exit();
    triggerAsyncUpdate();
}

void MidiCommunicationDialog::buttonClicked(juce::Button* button)
{
    if (button == &okButton)
    {
        endModalLoop(succeeded ? 0 : 1);
    }
    else if (button == &preferencesButton)
    {
        endModalLoop(preferencesChosen);
    }
    else if (button == &cancelButton)
    {
        // The process stops before its next step; the end arrives as for any other end.
        cancelButton.setEnabled(false);
        thread->signalThreadShouldExit();
    }
}

void MidiCommunicationDialog::processUpdated()
{
    progressBar.setValue(process.getProgress() * 100.0, juce::dontSendNotification);
    statusLabel.setText(process.getMessage(), juce::dontSendNotification);
    const auto detail = process.getDetail();
    detailText.setText(detail, false);
    detailText.setVisible(detail.isNotEmpty());
    fitHeight();
}

void MidiCommunicationDialog::communicationFinished()
{
    deviceManager.getExchangeLock().exit();
    succeeded = process.isSucceeded(thread->getResult());
    if (succeeded && !keepOpenOnSuccess)
    {
        endModalLoop(0);
        return;
    }
    // The status line and detail already show what the process published last.
    showOkButton();
}

void MidiCommunicationDialog::handleAsyncUpdate()
{
    const auto* key = deviceManager.isDeviceAvailable() ? "ConnectionErrorFailedToOpenPort"
                                                        : "ConnectionErrorNotFoundquarvel";
    statusLabel.setText(localizedText(key), juce::dontSendNotification);
    // Nothing was exchanged: no bar at 0, but where to look and the way to the ports.
    detailText.setText(localizedText("ConnectionHintWhereToLook"), false);
    detailText.setVisible(true);
    progressBar.setVisible(false);
    preferencesButton.setVisible(true);
    showOkButton();
    setSize(width, heightWithDetail - 40);
    resized();
    if (afterPortFailure)
        afterPortFailure();
}

void MidiCommunicationDialog::showOkButton()
{
    okButton.setButtonText(localizedText("CommonOK"));
    okButton.setVisible(true);
    okButton.setEnabled(true);
    cancelButton.setVisible(false);
}

void MidiCommunicationDialog::endModalLoop(int result)
{
    if (auto* window = findParentComponentOfClass<juce::DocumentWindow>())
        window->exitModalState(result);
}
} // namespace midi
