#include "app/p40716/command/CommandIds.h"
#include "app/p40716/command/CommandInteraction.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "midi/discovery/MidiDeviceManager.h"
#include "midi/live/SharedNoteState.h"
#include "midi/p40716/VirtualQuarvelDevice.h"
#include "midi/virtual/VirtualMidiService.h"
#include "support/AppStateReset.h"
#include "support/InProcessMidiPorts.h"
#include "support/InlineScheduler.h"
#include "support/MessagePump.h"
#include "support/PortMode.h"
#include "ui/command/ApplicationMenuManager.h"
#include "ui/p40716/tuningeditor/TuningEditComponent.h"

#include <gtest/gtest.h>

// Confirming the preferences applies the chosen MIDI ports at once, and notes played on the
// device go on lighting the tuning editor's keys, whichever port mode was chosen.
namespace
{
using p40716_preferences::PreferencesData;
namespace keys = p40716_preferences::keys;

constexpr const char* kDeviceOut = "quarvel - MIDI OUT";
constexpr const char* kDeviceIn = "quarvel - MIDI IN";

// The preferences dialog as the user confirms it: the chosen settings are stored, OK returns.
class ConfirmingInteraction : public p40716_menu::CancellingCommandInteraction
{
public:
    explicit ConfirmingInteraction(bool automaticPorts) : automatic(automaticPorts) {}

    bool editPreferences() override
    {
        auto& preferences = *PreferencesData::getInstance();
        preferences.setBool(keys::midiPortAutoScan, automatic);
        preferences.setString(keys::midiInPort, kDeviceOut);
        preferences.setString(keys::midiOutPort, kDeviceIn);
        return true;
    }

private:
    const bool automatic;
};

// The application's device manager on in-process ports: an unused port pair first, then the
// pair of a virtual quarvel, whose ports are open as after the first exchange.
class PreferencesPorts : public testing::TestWithParam<testsupport::PortMode>
{
protected:
    void SetUp() override
    {
        testsupport::resetApplicationState();
        testsupport::useInProcessMidiPorts();
        auto* service = dynamic_cast<midi::VirtualMidiService*>(&deviceManager().getMidi().getService());
        ASSERT_NE(service, nullptr);
        // Other tests of this program may have set up ports of their own before: the device's
        // pair is found by its names.
        if (sourceIndex(*service, kDeviceOut) < 0)
        {
            service->addSource("Spare - Out");
            service->addDestination("Spare - In");
            service->addSource(kDeviceOut);
            service->addDestination(kDeviceIn);
        }
        device = std::make_unique<p40716_midi::VirtualQuarvelDevice>(
            scheduler, *service->getSource(sourceIndex(*service, kDeviceOut)),
            *service->getDestination(destinationIndex(*service, kDeviceIn)));
        deviceManager().setFamilyCode(0x0144);
        deviceManager().setAutoScan(false);
        deviceManager().setInputPortName(kDeviceOut);
        deviceManager().setOutputPortName(kDeviceIn);
        ASSERT_TRUE(deviceManager().openPorts());

        midi::SharedNoteState::get().heldNotes.fill(false);
        editor = std::make_unique<TuningEditComponent>();
        p40716_menu::CommandInteraction::install(&interaction);
        testsupport::pumpMessages();
    }

    void TearDown() override
    {
        p40716_menu::CommandInteraction::install(nullptr);
        editor.reset();
        deviceManager().closePorts();
        device.reset();
        testsupport::resetApplicationState();
    }

    // The index of the port with the name among count ports, -1 when there is none.
    template <typename NameAt>
    static int indexOf(int count, NameAt nameAt, const juce::String& name)
    {
        for (int i = 0; i < count; ++i)
            if (nameAt(i) == name)
                return i;
        return -1;
    }

    static int sourceIndex(midi::VirtualMidiService& service, const juce::String& name)
    {
        return indexOf(
            service.getNumberOfSources(), [&](int i) { return service.getSourceName(i); }, name);
    }

    static int destinationIndex(midi::VirtualMidiService& service, const juce::String& name)
    {
        return indexOf(
            service.getNumberOfDestinations(), [&](int i) { return service.getDestinationName(i); }, name);
    }

    static midi::MidiDeviceManager& deviceManager() { return *midi::MidiDeviceManager::getInstance(); }

    void confirmPreferences()
    {
        auto& commands = p40716_menu::ApplicationMenuManager::getInstance()->getCommandManager();
        ASSERT_TRUE(commands.invokeDirectly(p40716_menu::optionPreferences, false));
        // In automatic mode the ports open once the device search has ended.
        for (int i = 0; i < 500 && deviceManager().isWaitingForSearch(); ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        ASSERT_FALSE(deviceManager().isWaitingForSearch()) << "the device search never ended";
    }

    void playNote(int note, int velocity)
    {
        const juce::uint8 message[] = {0x90, static_cast<juce::uint8>(note),
                                       static_cast<juce::uint8>(velocity)};
        device->sendMessage(juce::MemoryBlock(message, sizeof(message)));
        testsupport::pumpMessages();
    }

    testsupport::InlineScheduler scheduler;
    std::unique_ptr<p40716_midi::VirtualQuarvelDevice> device;
    std::unique_ptr<TuningEditComponent> editor;
    ConfirmingInteraction interaction{GetParam().automatic};
};

TEST_P(PreferencesPorts, AfterOkNotesPlayedOnTheDeviceStillLightTheKeys)
{
    confirmPreferences();
    EXPECT_TRUE(deviceManager().arePortsOpen()) << "the new ports were not opened at once";
    // As the next exchange would: the ports are open in any case from here on.
    ASSERT_TRUE(deviceManager().openPorts());

    playNote(64, 100);
    EXPECT_TRUE(editor->getNoteLight(64).isLit());
    EXPECT_TRUE(editor->getKeyLight(4).isLit());
    playNote(64, 0);
    EXPECT_FALSE(editor->getNoteLight(64).isLit());
}

INSTANTIATE_TEST_SUITE_P(PortSettings, PreferencesPorts, testsupport::bothPortModes,
                         testsupport::portModeName);
} // namespace
