/*
 * Drives the preferences dialog component on a preferences store kept in a temporary folder,
 * checking its layout, the values it opens with, and what it writes back on OK or puts back on
 * Cancel. Each test builds the dialog with open(), which hands it the fixture's store, port name
 * lists and change broadcaster, so a test must change any of them before calling open(). Modal
 * runs go through a scripted presenter whose script acts on the dialog content and clicks OK or
 * Cancel, so show returns 1 or 0. A counting observer on the broadcaster records how often a
 * preference change is announced.
 */
#include "ScriptedDialogPresenter.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/text/LocalizedText.h"
#include "support/MessagePump.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/p40716/dialog/PreferencesEditComponent.h"

#include <gtest/gtest.h>

namespace keys = p40716_preferences::keys;
using p40716_preferences::PreferencesData;

namespace
{
// Counts the change announcements the broadcaster delivers, so a test can check that exactly one
// was sent.
struct CountingPreferencesObserver : application::PreferencesDataChangeBroadcasterObserver
{
    void preferencesDataChanged() override { ++count; }
    int count = 0;
};

class PreferencesDialog : public testing::Test
{
protected:
    // Registered for the fixture's whole life and removed in the destructor, before the observer
    // and broadcaster members are destroyed.
    PreferencesDialog() { broadcaster.addListener(&observer); }
    ~PreferencesDialog() override { broadcaster.removeListener(&observer); }

    // The dialog reads the store, port lists and broadcaster when it is built, so any set-up of
    // them must come first.
    std::unique_ptr<PreferencesEditComponent> open()
    {
        return std::make_unique<PreferencesEditComponent>(preferences, inputs, outputs, broadcaster);
    }

    testsupport::ScopedTemporaryFolder temporary;
    // Declared after the temporary folder because members initialize in declaration order and the
    // store needs the folder to exist.
    PreferencesData preferences{temporary.getFolder()};
    application::PreferencesDataChangeBroadcaster broadcaster;
    CountingPreferencesObserver observer;
    // Combo item ids follow these lists from 1, so "Keyboard - Port 1" is id 2 and the third
    // output is id 3; id 0 means nothing selected.
    juce::StringArray inputs{"quarvel - MIDI IN", "Keyboard - Port 1"};
    juce::StringArray outputs{"quarvel - MIDI OUT", "Synth - Port 2", "Thru"};
};

// One row of the row-height table: the height stored before opening, the slider position and value
// label expected on opening, and the height expected in the store after OK.
struct RowHeightCase
{
    int storedHeight;
    int position;
    const char* valueLabel;
    int storedOnOk;
};

// Prints only the stored height, which is enough to tell the cases apart in failure messages
// because no two cases share it.
std::ostream& operator<<(std::ostream& stream, const RowHeightCase& c)
{
    return stream << "height " << c.storedHeight;
}
} // namespace

TEST_F(PreferencesDialog, LaysOutItsChildrenWithLocalizedTexts)
{
    auto dialog = open();
    EXPECT_EQ(dialog->getWidth(), 540);
    EXPECT_EQ(dialog->getHeight(), 315 + 48);
    EXPECT_EQ(dialog->getManualPortsToggle().getButtonText(),
              localizedText("PreferencesDialogMidiPortManualSetting"));
    EXPECT_EQ(dialog->getManualPortsToggle().getBounds(), juce::Rectangle<int>(32, 32, 344, 24));
    EXPECT_EQ(dialog->getInputCombo().getBounds(), juce::Rectangle<int>(120, 64, 376, 24));
    EXPECT_EQ(dialog->getOutputCombo().getBounds(), juce::Rectangle<int>(120, 96, 376, 24));
    EXPECT_EQ(dialog->getAutoReceiveToggle().getButtonText(), localizedText("PreferencesDialogAutoReceive"));
    EXPECT_EQ(dialog->getAutoReceiveToggle().getBounds(), juce::Rectangle<int>(32, 168, 416, 24));
    EXPECT_EQ(dialog->getWriteWarningToggle().getBounds(), juce::Rectangle<int>(32, 192, 416, 24));
    EXPECT_EQ(dialog->getBackupToggle().getButtonText(), "Back up the quarvel before writing");
    EXPECT_EQ(dialog->getBackupToggle().getBounds(), juce::Rectangle<int>(32, 216, 416, 24));
    EXPECT_EQ(dialog->getVerifyToggle().getButtonText(), "Verify after writing");
    EXPECT_EQ(dialog->getVerifyToggle().getBounds(), juce::Rectangle<int>(32, 240, 416, 24));
    EXPECT_EQ(dialog->getRowHeightSlider().getBounds(), juce::Rectangle<int>(216, 272, 184, 24));
    EXPECT_EQ(dialog->getRowHeightValueLabel().getBounds(), juce::Rectangle<int>(416, 272, 32, 24));
    EXPECT_EQ(dialog->getCancelButton().getButtonText(), localizedText("CommonCancel"));
    EXPECT_EQ(dialog->getCancelButton().getBounds(), juce::Rectangle<int>(328, 326, 94, 24));
    EXPECT_EQ(dialog->getOkButton().getButtonText(), localizedText("CommonOK"));
    EXPECT_EQ(dialog->getOkButton().getBounds(), juce::Rectangle<int>(432, 326, 94, 24));

    // Each group box found must carry one of the two localized captions, and there must be exactly
    // two of them.
    int groups = 0;
    for (auto* child : dialog->getChildren())
        if (auto* group = dynamic_cast<juce::GroupComponent*>(child))
        {
            ++groups;
            EXPECT_TRUE(group->getText() == localizedText("PreferencesDialogGroupMidiPort") ||
                        group->getText() == localizedText("PreferencesDialogGroupOther"));
        }
    EXPECT_EQ(groups, 2);
}

TEST_F(PreferencesDialog, OpensFromTheFallbacksWhenNothingIsStored)
{
    auto dialog = open();
    // With an empty store the manual toggle is off, which leaves both port lists disabled and with
    // nothing selected.
    EXPECT_FALSE(dialog->getManualPortsToggle().getToggleState());
    EXPECT_TRUE(dialog->getAutoReceiveToggle().getToggleState());
    EXPECT_TRUE(dialog->getWriteWarningToggle().getToggleState());
    EXPECT_TRUE(dialog->getBackupToggle().getToggleState());
    EXPECT_FALSE(dialog->getVerifyToggle().getToggleState());
    EXPECT_FALSE(dialog->getInputCombo().isEnabled());
    EXPECT_FALSE(dialog->getOutputCombo().isEnabled());
    EXPECT_EQ(dialog->getInputCombo().getSelectedId(), 0);
    // Nothing stored reads as the lists' row height of 25, as everywhere else: position 1.
    EXPECT_EQ(dialog->getRowHeightSlider().getValue(), 1.0);
    // The label shows the slider position plus one, so position 1 reads "2".
    EXPECT_EQ(dialog->getRowHeightValueLabel().getText(), "2");
}

TEST_F(PreferencesDialog, ListsThePortsAndSelectsTheStoredOnes)
{
    // Automatic scan off is what turns the manual toggle on; the stored names are matched against
    // the lists, giving ids 2 and 3.
    preferences.setBool(keys::midiPortAutoScan, false);
    preferences.setString(keys::midiInPort, "Keyboard - Port 1");
    preferences.setString(keys::midiOutPort, "Thru");
    auto dialog = open();

    auto& input = dialog->getInputCombo();
    ASSERT_EQ(input.getNumItems(), 2);
    EXPECT_EQ(input.getItemText(0), "quarvel - MIDI IN");
    EXPECT_EQ(input.getItemId(1), 2);
    EXPECT_EQ(input.getSelectedId(), 2);
    EXPECT_EQ(dialog->getOutputCombo().getSelectedId(), 3);
    EXPECT_TRUE(dialog->getManualPortsToggle().getToggleState());
    EXPECT_TRUE(input.isEnabled());
}

TEST_F(PreferencesDialog, ClickingTheManualToggleEnablesOrDisablesBothPortLists)
{
    auto dialog = open();
    // Each click flips the toggle, and both lists follow its state.
    testsupport::ScriptedDialogPresenter::click(dialog->getManualPortsToggle());
    EXPECT_TRUE(dialog->getInputCombo().isEnabled());
    EXPECT_TRUE(dialog->getOutputCombo().isEnabled());
    testsupport::ScriptedDialogPresenter::click(dialog->getManualPortsToggle());
    EXPECT_FALSE(dialog->getInputCombo().isEnabled());
}

TEST_F(PreferencesDialog, ShowsNoChoicesWithoutPorts)
{
    // Cleared before open() because the dialog takes the list when it is built.
    inputs.clear();
    auto dialog = open();
    EXPECT_EQ(dialog->getInputCombo().getNumItems(), 0);
    EXPECT_EQ(dialog->getInputCombo().getTextWhenNoChoicesAvailable(), "(no choices)");
}

class PreferencesRowHeight : public PreferencesDialog, public testing::WithParamInterface<RowHeightCase>
{
};

TEST_P(PreferencesRowHeight, OpensAtTheNextTableHeightAndStoresItOnOk)
{
    preferences.setInt(keys::programListHeight, GetParam().storedHeight);
    testsupport::ScriptedDialogPresenter presenter(
        [](juce::Component& content)
        {
            auto& dialog = dynamic_cast<PreferencesEditComponent&>(content);
            testsupport::ScriptedDialogPresenter::click(dialog.getOkButton());
        });
    auto dialog = open();
    // The position is the next listed height at or above the stored one, clamped at the top and
    // defaulted for unusable values: 27 opens at position 2 and OK stores 30, while 99 opens at
    // position 4 and stores 40.
    EXPECT_EQ(dialog->getRowHeightSlider().getValue(), GetParam().position);
    EXPECT_EQ(dialog->getRowHeightValueLabel().getText(), GetParam().valueLabel);

    // The script clicks OK without touching anything, so the stored height becomes the height of
    // the opening position.
    EXPECT_EQ(ui::ModalDialogPresenter::show(*dialog, "Preferences"), 1);
    EXPECT_EQ(preferences.getInt(keys::programListHeight, -1), GetParam().storedOnOk);
}

INSTANTIATE_TEST_SUITE_P(Heights, PreferencesRowHeight,
                         testing::Values(RowHeightCase{20, 0, "1", 20}, RowHeightCase{25, 1, "2", 25},
                                         RowHeightCase{27, 2, "3", 30}, RowHeightCase{35, 3, "4", 35},
                                         RowHeightCase{40, 4, "5", 40}, RowHeightCase{99, 4, "5", 40},
                                         // An unusable height reads as the default of 25.
                                         RowHeightCase{0, 1, "2", 25}));

TEST_F(PreferencesDialog, MovingTheSliderShowsThePositionPlusOne)
{
    auto dialog = open();
    // Notifying synchronously makes the slider's listener update the label at once; the store
    // stays untouched until OK.
    dialog->getRowHeightSlider().setValue(3.0, juce::sendNotificationSync);
    EXPECT_EQ(dialog->getRowHeightValueLabel().getText(), "4");
    EXPECT_FALSE(preferences.hasKey(keys::programListHeight));
}

TEST_F(PreferencesDialog, OkStoresEveryChoice)
{
    testsupport::ScriptedDialogPresenter presenter(
        [](juce::Component& content)
        {
            auto& dialog = dynamic_cast<PreferencesEditComponent&>(content);
            // Sent synchronously so the toggle's listener enables the port lists as a user's click
            // would; the other toggles are read when OK is pressed, so they need no notification.
            dialog.getManualPortsToggle().setToggleState(true, juce::sendNotificationSync);
            dialog.getAutoReceiveToggle().setToggleState(false, juce::dontSendNotification);
            dialog.getWriteWarningToggle().setToggleState(false, juce::dontSendNotification);
            // The clicks flip the backup toggle from its fallback on to off and the verify toggle
            // from off to on.
            testsupport::ScriptedDialogPresenter::click(dialog.getBackupToggle());
            testsupport::ScriptedDialogPresenter::click(dialog.getVerifyToggle());
            // Ids start at 1, so id 1 stores the first input name and id 2 the second output name.
            dialog.getInputCombo().setSelectedId(1);
            dialog.getOutputCombo().setSelectedId(2);
            // Position 4 maps to the stored height 40.
            dialog.getRowHeightSlider().setValue(4.0);
            testsupport::ScriptedDialogPresenter::click(dialog.getOkButton());
        });
    auto dialog = open();
    EXPECT_EQ(ui::ModalDialogPresenter::show(*dialog, "Preferences"), 1);
    // The store keeps automatic scan, the inverse of the manual toggle, so ticking manual stores
    // false.
    EXPECT_FALSE(preferences.getBool(keys::midiPortAutoScan, true));
    EXPECT_FALSE(preferences.getBool(keys::autoReceive, true));
    EXPECT_FALSE(preferences.getBool(keys::warnBeforeWriting, true));
    EXPECT_FALSE(preferences.getBool(keys::backupBeforeWriting, true));
    EXPECT_TRUE(preferences.getBool(keys::verifyAfterWriting, false));
    EXPECT_EQ(preferences.getString(keys::midiInPort, {}), "quarvel - MIDI IN");
    EXPECT_EQ(preferences.getString(keys::midiOutPort, {}), "Synth - Port 2");
    EXPECT_EQ(preferences.getInt(keys::programListHeight, 0), 40);
}

TEST_F(PreferencesDialog, AStoredPortThatNoLongerExistsIsStoredEmptyOnOk)
{
    // A name missing from the input list leaves the combo at id 0 when the dialog opens.
    preferences.setString(keys::midiInPort, "Unplugged - Port 9");
    testsupport::ScriptedDialogPresenter presenter(
        [](juce::Component& content)
        {
            auto& dialog = dynamic_cast<PreferencesEditComponent&>(content);
            EXPECT_EQ(dialog.getInputCombo().getSelectedId(), 0);
            testsupport::ScriptedDialogPresenter::click(dialog.getOkButton());
        });
    auto dialog = open();
    ui::ModalDialogPresenter::show(*dialog, "Preferences");
    // The fallback "x" shows that the key was written, and written empty.
    EXPECT_EQ(preferences.getString(keys::midiInPort, "x"), "");
}

TEST_F(PreferencesDialog, CancelPutsTheRowHeightBackAndAnnouncesAChange)
{
    preferences.setInt(keys::programListHeight, 27);
    preferences.setBool(keys::autoReceive, true);
    testsupport::ScriptedDialogPresenter presenter(
        [this](juce::Component& content)
        {
            auto& dialog = dynamic_cast<PreferencesEditComponent&>(content);
            // Something else changed the height while the dialog was open.
            preferences.setInt(keys::programListHeight, 40);
            dialog.getAutoReceiveToggle().setToggleState(false, juce::dontSendNotification);
            testsupport::ScriptedDialogPresenter::click(dialog.getCancelButton());
        });
    auto dialog = open();
    EXPECT_EQ(ui::ModalDialogPresenter::show(*dialog, "Preferences"), 0);
    EXPECT_EQ(preferences.getInt(keys::programListHeight, 0), 27);
    // The unconfirmed auto-receive change is dropped.
    EXPECT_TRUE(preferences.getBool(keys::autoReceive, false));
    // Pumping lets queued announcements reach the observer before the count is read; a count of
    // exactly one means Cancel announced its change once.
    testsupport::pumpMessages();
    EXPECT_EQ(observer.count, 1);
}
