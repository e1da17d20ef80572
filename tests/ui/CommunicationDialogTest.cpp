/*
 * Runs MidiCommunicationDialog both through runModal and by constructing it directly, against an
 * ExchangeRig virtual device or a ScriptedProcess that the test controls. A modal run blocks, so
 * ModalDialogDriver works the dialog from a timer: on each tick it finds the modal window and
 * passes its dialog to a step until the step returns true. pressOkWhenOffered is the usual last
 * step; it copies the controls into Shown and clicks OK. Controls are found by their component
 * names ("StatusMessage", "DetailMessage", "CancelButton", "ProgressBar", "Button"), which ties
 * these tests to the names the dialog gives them. runModal returns 0 on success and 1 on failure,
 * cancel or port failure.
 */
#include "app/uistate/ModalDialogState.h"
#include "midi/engine/MidiCommunicationProcess.h"
#include "midi/p40716/process/MidiCommunicationProcessFactory.h"
#include "midi/p40716/process/ReceiveLibraryProcess.h"
#include "midi/virtual/VirtualMidiService.h"
#include "support/ExchangeRig.h"
#include "support/FakeMidiClock.h"
#include "support/InlineScheduler.h"
#include "support/LibraryRecords.h"
#include "support/MessagePump.h"
#include "ui/communication/MidiCommunicationDialog.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

// The communication dialog with real exchanges against the virtual device and with a
// scripted process: what it shows while an exchange runs and how it ends.
namespace
{
using midi::MidiCommunicationDialog;
using p40716_midi::DeviceRequest;

// Searches only the direct children and returns the first one whose name matches. It gives nullptr
// when no child matches or the match is of another type. Callers dereference the result unchecked,
// so a renamed control crashes the test instead of failing it.
template <typename ComponentType>
ComponentType* childNamed(juce::Component& parent, const juce::String& name)
{
    for (auto* child : parent.getChildren())
        if (child->getName() == name)
            return dynamic_cast<ComponentType*>(child);
    return nullptr;
}

// A process that publishes what the test tells it and ends when told, or when cancelled.
class ScriptedProcess : public midi::MidiCommunicationProcess
{
public:
    explicit ScriptedProcess(bool allowsCancel) : cancellable(allowsCancel) {}

    // Polls the event every millisecond. A cancel request ends the run through publishCancel only
    // while cancelMayEnd is true; otherwise it waits on. After end() it returns the stored code.
    midi::MidiCommunicationError execute() override
    {
        while (!finish.wait(1))
            if (isCancelRequested() && cancelMayEnd.load())
                return publishCancel();
        return result.load();
    }
    bool isSucceeded(int code) override { return code == midi::MidiCommunicationErrorCode::NoError; }
    juce::String getTitle() override { return "Scripted"; }
    bool canCancel() override { return cancellable; }

    // Stores the code before signalling, so the woken execute() returns the new code rather than
    // the previous one.
    void end(midi::MidiCommunicationError code)
    {
        result.store(code);
        finish.signal();
    }

    // False keeps a cancelled process running until the test has looked at the dialog.
    std::atomic<bool> cancelMayEnd{true};

private:
    const bool cancellable;
    std::atomic<midi::MidiCommunicationError> result{midi::MidiCommunicationErrorCode::NoError};
    juce::WaitableEvent finish;
};

// Works the dialog from inside its modal loop: each tick hands the showing dialog to the
// step, which returns true once it is done with it.
class ModalDialogDriver : private juce::Timer
{
public:
    using Step = std::function<bool(MidiCommunicationDialog&)>;

    // A 5 ms JUCE timer fires on the message thread, which keeps running inside the modal loop.
    // That lets the step run while runModal is blocked.
    explicit ModalDialogDriver(Step stepToRun) : step(std::move(stepToRun)) { startTimer(5); }
    ~ModalDialogDriver() override { stopTimer(); }

private:
    void timerCallback() override
    {
        // Ticks that come before the window appears or after it closes find no modal window and do
        // nothing.
        auto* window = dynamic_cast<juce::DocumentWindow*>(juce::Component::getCurrentlyModalComponent());
        if (window == nullptr)
            return;
        if (auto* dialog = dynamic_cast<MidiCommunicationDialog*>(window->getContentComponent()))
            if (step(*dialog))
                stopTimer();
    }

    Step step;
};

// A copy of what the dialog showed, taken before it closes so that it can be checked after
// runModal returns.
struct Shown
{
    juce::String status;
    juce::String detail;
    bool detailVisible = false;
    bool cancelVisible = false;
    bool barVisible = false;
    bool preferencesVisible = false;
    int height = 0;
};

Shown whatIsShown(MidiCommunicationDialog& dialog)
{
    Shown shown;
    shown.status = childNamed<juce::Label>(dialog, "StatusMessage")->getText();
    auto* detail = childNamed<juce::TextEditor>(dialog, "DetailMessage");
    shown.detail = detail->getText();
    shown.detailVisible = detail->isVisible();
    shown.cancelVisible = childNamed<juce::Button>(dialog, "CancelButton")->isVisible();
    shown.barVisible = childNamed<juce::Component>(dialog, "ProgressBar")->isVisible();
    shown.preferencesVisible = dialog.getPreferencesButton().isVisible();
    shown.height = dialog.getHeight();
    return shown;
}

// Once the OK button offers itself: remembers what the dialog shows and presses OK.
ModalDialogDriver::Step pressOkWhenOffered(Shown& shown)
{
    return [&shown](MidiCommunicationDialog& dialog)
    {
        // The OK button is named just "Button". Requiring it to be visible, enabled and labelled
        // OK tells the final state apart from the disabled button shown while a kept-open process
        // runs.
        auto* ok = childNamed<juce::Button>(dialog, "Button");
        if (!ok->isVisible() || !ok->isEnabled() || ok->getButtonText() != "OK")
            return false;
        // The copy is taken before the click, because the click closes the dialog.
        shown = whatIsShown(dialog);
        ok->triggerClick();
        return true;
    };
}

class CommunicationDialogTest : public testing::Test
{
protected:
    CommunicationDialogTest()
    {
        clock.setAutoAdvance(0);
        // The filled contents are kept so that a receive can be compared against what the device
        // holds.
        deviceContents = rig.fillDevice(5);
    }

    testsupport::InlineScheduler scheduler;
    testsupport::FakeMidiClock clock;
    testsupport::ExchangeRig rig{scheduler, clock};
    p40716_data::LibraryData deviceContents;
};

TEST_F(CommunicationDialogTest, ASuccessfulReceiveClosesAtOnceAndGivesZero)
{
    p40716_data::LibraryData received;
    auto process = rig.factory->createReceiveLibraryProcess(received);

    // No driver is running here, so the call returns only if success closes the dialog without
    // waiting for OK.
    EXPECT_EQ(MidiCommunicationDialog::runModal("Receive", *process, false, *rig.deviceManager), 0);

    // Comparing one program's image shows that real data made the trip, beyond a bare success
    // code.
    EXPECT_EQ(testsupport::imageOf(received.program(42)), testsupport::imageOf(deviceContents.program(42)));
    // Once closed, the dialog no longer counts as showing, so the menus are usable again.
    EXPECT_FALSE(ui::ModalDialogState::getInstance()->isShowing());
}

TEST_F(CommunicationDialogTest, AFailureShowsTheErrorTextsUnderAnOkButtonThatGivesOne)
{
    p40716_midi::VirtualDeviceFault silence;
    silence.noReply = true;
    // The device never answers program dump requests, so the receive ends in a timeout.
    rig.device->setFault(DeviceRequest::ProgramDumpRequest, silence);
    p40716_data::LibraryData received;
    auto process = rig.factory->createReceiveLibraryProcess(received);

    Shown shown;
    ModalDialogDriver driver(pressOkWhenOffered(shown));
    EXPECT_EQ(MidiCommunicationDialog::runModal("Receive", *process, false, *rig.deviceManager), 1);

    EXPECT_EQ(shown.status, juce::String("Timeout."));
    EXPECT_EQ(shown.detail, process->getDetail());
    // The detail editor shows only when the process left a non-empty detail.
    EXPECT_EQ(shown.detailVisible, process->getDetail().isNotEmpty());
    EXPECT_FALSE(shown.cancelVisible);
}

TEST_F(CommunicationDialogTest, KeptOpenAfterSuccessShowsTheStatusAndOkGivesZero)
{
    ScriptedProcess process(true);
    Shown shown;
    bool menusBlocked = false;
    ModalDialogDriver driver(
        [&](MidiCommunicationDialog& dialog)
        {
            // The first tick finds no message yet: it records whether the dialog blocks the menus
            // while running, scripts a successful end and keeps going. Later ticks wait for OK.
            if (process.getMessage().isEmpty())
            {
                menusBlocked = ui::ModalDialogState::getInstance()->isShowing();
                process.setMessage("Done.");
                process.setProgress(1.0f);
                process.end(midi::MidiCommunicationErrorCode::NoError);
                return false;
            }
            return pressOkWhenOffered(shown)(dialog);
        });

    // keepOpenOnSuccess is true, so a NoError end leaves the dialog open with OK instead of
    // closing it.
    EXPECT_EQ(MidiCommunicationDialog::runModal("Scripted", process, true, *rig.deviceManager), 0);
    EXPECT_EQ(shown.status, juce::String("Done."));
    EXPECT_TRUE(menusBlocked);
}

TEST_F(CommunicationDialogTest, CancelIsDisabledAtTheFirstPressAndTheEndShowsCanceled)
{
    ScriptedProcess process(true);
    // Holds the process running after the cancel request, so the disabled Cancel button can be
    // seen before the end.
    process.cancelMayEnd = false;
    bool cancelDisabledAfterPress = false;
    Shown shown;
    ModalDialogDriver driver(
        [&](MidiCommunicationDialog& dialog)
        {
            auto* cancel = childNamed<juce::Button>(dialog, "CancelButton");
            // Pressing before the process has started is skipped.
            if (!dialog.hasStarted())
                return false;
            if (cancel->isEnabled() && cancel->isVisible())
            {
                cancel->triggerClick();
                return false;
            }
            // Still visible but no longer enabled means the first press was taken. Releasing the
            // process then lets it end as cancelled.
            if (cancel->isVisible())
            {
                cancelDisabledAfterPress = true;
                process.cancelMayEnd = true;
            }
            return pressOkWhenOffered(shown)(dialog);
        });

    // A cancel counts as failure: 1, with the status "Canceled.".
    EXPECT_EQ(MidiCommunicationDialog::runModal("Scripted", process, false, *rig.deviceManager), 1);
    EXPECT_TRUE(cancelDisabledAfterPress);
    EXPECT_EQ(shown.status, juce::String("Canceled."));
}

// The expected initial state of the Cancel and OK buttons for one combination of process and
// dialog options.
struct ButtonCase
{
    bool canCancel;
    bool keepOpenOnSuccess;
    bool cancelShown;
    bool okShown;
};

void PrintTo(const ButtonCase& row, std::ostream* out)
{
    *out << (row.canCancel ? "can cancel" : "cannot cancel")
         << (row.keepOpenOnSuccess ? ", kept open on success" : ", closes on success");
}

class CommunicationDialogButtons : public CommunicationDialogTest,
                                   public testing::WithParamInterface<ButtonCase>
{
};

TEST_P(CommunicationDialogButtons, WhileRunningShowCancelOnlyForCancellableProcesses)
{
    const auto& c = GetParam();
    ScriptedProcess process(c.canCancel);
    // Constructed without runModal, so nothing starts, and the buttons show their state before the
    // run.
    MidiCommunicationDialog dialog(process, c.keepOpenOnSuccess, *rig.deviceManager);

    auto* cancel = childNamed<juce::Button>(dialog, "CancelButton");
    auto* ok = childNamed<juce::Button>(dialog, "Button");
    EXPECT_EQ(cancel->isVisible(), c.cancelShown);
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_EQ(ok->isVisible(), c.okShown);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(dialog.hasStarted());
}

// Cancel shows only for a cancellable process. OK shows, disabled, only when the dialog is kept
// open on success.
INSTANTIATE_TEST_SUITE_P(Processes, CommunicationDialogButtons,
                         testing::Values(ButtonCase{false, false, false, false},
                                         ButtonCase{true, false, true, false},
                                         ButtonCase{false, true, false, true}));

TEST_F(CommunicationDialogTest, ADetailTextGrowsTheDialogAndMovesBarAndButtonsFiftyPixelsDown)
{
    ScriptedProcess process(true);
    MidiCommunicationDialog dialog(process, false, *rig.deviceManager);
    auto* bar = childNamed<juce::Component>(dialog, "ProgressBar");
    auto* cancel = childNamed<juce::Component>(dialog, "CancelButton");
    // The two height constants let the test follow the dialog's own layout instead of fixed pixel
    // values.
    ASSERT_EQ(dialog.getHeight(), MidiCommunicationDialog::heightWithoutDetail);
    const auto barBefore = bar->getBounds();
    const auto cancelBefore = cancel->getBounds();

    process.setMessage("Receiving");
    process.setDetail("Program 12 did not answer.");
    // Changes to the process reach the dialog only after pending messages are handled, so the
    // checks come after the pump.
    testsupport::pumpMessages();

    EXPECT_EQ(dialog.getBounds().getWidth(), MidiCommunicationDialog::width);
    EXPECT_EQ(dialog.getHeight(), MidiCommunicationDialog::heightWithDetail);
    EXPECT_EQ(bar->getBounds(), barBefore.translated(0, 50));
    EXPECT_EQ(cancel->getBounds(), cancelBefore.translated(0, 50));
    EXPECT_TRUE(childNamed<juce::Component>(dialog, "DetailMessage")->isVisible());

    // Clearing the detail restores the short height and the original bar position.
    process.setDetail({});
    testsupport::pumpMessages();
    EXPECT_EQ(dialog.getHeight(), MidiCommunicationDialog::heightWithoutDetail);
    EXPECT_EQ(bar->getBounds(), barBefore);
}

TEST_F(CommunicationDialogTest, ProgressIsShownAsAPercentage)
{
    ScriptedProcess process(true);
    MidiCommunicationDialog dialog(process, false, *rig.deviceManager);

    // 0.37 should show as 37 on the percentage slider; the 0.5 tolerance allows for rounding.
    process.setProgress(0.37f);
    testsupport::pumpMessages();

    EXPECT_NEAR(childNamed<juce::Slider>(dialog, "ProgressBar")->getValue(), 37.0, 0.5);
}

// autoScan picks which of the two failure texts the status shows.
struct PortFailureCase
{
    bool autoScan;
    const char* status;
};

void PrintTo(const PortFailureCase& row, std::ostream* out)
{
    *out << (row.autoScan ? "automatic" : "manual") << " ports";
}

class CommunicationDialogPortFailure : public testing::TestWithParam<PortFailureCase>
{
};

TEST_P(CommunicationDialogPortFailure, ShowsWhyWithoutStartingAndOkGivesOne)
{
    const auto& c = GetParam();
    testsupport::FakeMidiClock clock;
    clock.setAutoAdvance(0);
    // A virtual service with no ports, so opening the named ports fails and the process is never
    // started.
    midi::VirtualMidiService noPorts;
    midi::MidiDeviceManager deviceManager(noPorts, clock);
    deviceManager.setAutoScan(c.autoScan);
    deviceManager.setInputPortName("quarvel - MIDI OUT");
    deviceManager.setOutputPortName("quarvel - MIDI IN");
    ScriptedProcess process(true);
    // Counts calls of the callback passed as runModal's fifth argument; the run must make exactly
    // one.
    int placementsRestored = 0;

    Shown shown;
    ModalDialogDriver driver(pressOkWhenOffered(shown));
    EXPECT_EQ(MidiCommunicationDialog::runModal("Receive", process, false, deviceManager,
                                                [&] { ++placementsRestored; }),
              1);

    EXPECT_EQ(shown.status, juce::String(c.status));
    // Where to look instead of a bar at 0, and the way to the ports.
    EXPECT_TRUE(shown.detailVisible);
    EXPECT_TRUE(shown.detail.contains("Preferences")) << shown.detail;
    EXPECT_TRUE(shown.detail.contains("cable")) << shown.detail;
    EXPECT_TRUE(shown.detail.contains("MIDI filter")) << shown.detail;
    EXPECT_FALSE(shown.barVisible);
    EXPECT_TRUE(shown.preferencesVisible);
    EXPECT_FALSE(shown.cancelVisible);
    EXPECT_EQ(placementsRestored, 1);
    // A null thread shows the process was never started after the port failure.
    EXPECT_EQ(process.getThread(), nullptr);
}

// The Preferences button appears when no device is found. It must close the dialog first and then
// call the sixth-argument callback.
TEST(CommunicationDialogNoDevice, PreferencesClosesTheDialogAndThenOpensThePreferences)
{
    testsupport::FakeMidiClock clock;
    clock.setAutoAdvance(0);
    midi::VirtualMidiService noPorts;
    midi::MidiDeviceManager deviceManager(noPorts, clock);
    deviceManager.setAutoScan(true);
    ScriptedProcess process(true);
    int preferencesOpened = 0;
    bool openedOverADialog = false;

    ModalDialogDriver driver(
        [](MidiCommunicationDialog& dialog)
        {
            auto& preferences = dialog.getPreferencesButton();
            if (!preferences.isVisible())
                return false;
            preferences.triggerClick();
            return true;
        });
    // The fifth callback is left empty; only the preferences callback is under test.
    EXPECT_EQ(MidiCommunicationDialog::runModal("Receive", process, false, deviceManager, {},
                                                [&]
                                                {
                                                    ++preferencesOpened;
                                                    openedOverADialog =
                                                        juce::Component::getCurrentlyModalComponent() !=
                                                        nullptr;
                                                }),
              1);
    // Handles any messages left after the modal run before the checks, so a callback posted after
    // closing has run.
    testsupport::pumpMessages();
    EXPECT_EQ(preferencesOpened, 1);
    // No modal component existed when the callback ran, so the preferences did not open over the
    // dialog.
    EXPECT_FALSE(openedOverADialog);
}

INSTANTIATE_TEST_SUITE_P(Modes, CommunicationDialogPortFailure,
                         testing::Values(PortFailureCase{true, "quarvel is not connected."},
                                         PortFailureCase{false, "Failed to open the MIDI port."}));
} // namespace
