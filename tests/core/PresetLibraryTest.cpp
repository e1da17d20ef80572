/*
 * Tests PresetLibrary, the ordered list of loaded presets, and the PresetDataChangeBroadcaster
 * singleton. addPreset stores a copy at the end of the list. An index outside the list quietly
 * returns a default spare preset. Tree node names come from the DataID or from the preset and
 * program indexes. getNumShownPrograms uses numOfProg only when it lies from 1 to 100.
 */
#include "data/p40716/PresetLibrary.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "data/p40716/DataCenter.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
using p40716_data::PresetData;
using p40716_data::PresetLibrary;

PresetData presetWithId(const juce::String& dataId)
{
    PresetData preset;
    preset.getInformation().dataID = dataId;
    preset.program(0).setName(dataId);
    return preset;
}

struct PresetObserver : data::PresetDataChangeBroadcasterObserver
{
    // The observer registers on construction and unregisters on destruction, so the singleton,
    // which lasts the whole run, never keeps a pointer to an observer that is gone.
    PresetObserver() { data::PresetDataChangeBroadcaster::getInstance()->addListener(this); }
    ~PresetObserver() override { data::PresetDataChangeBroadcaster::getInstance()->removeListener(this); }
    void presetDataChanged() override { ++calls; }
    int calls = 0;
};
} // namespace

TEST(PresetLibrary, startsEmpty)
{
    PresetLibrary presets;
    EXPECT_EQ(0, presets.getNumPresets());
}

TEST(PresetLibrary, keepsPresetsInTheOrderAdded)
{
    PresetLibrary presets;
    presets.addPreset(presetWithId("Factory Preset"));
    presets.addPreset(presetWithId("User A"));
    ASSERT_EQ(2, presets.getNumPresets());
    EXPECT_EQ(juce::String("Factory Preset"), presets.preset(0).getInformation().dataID);
    EXPECT_EQ(juce::String("User A"), presets.preset(1).getInformation().dataID);
}

TEST(PresetLibrary, addingKeepsACopy)
{
    PresetLibrary presets;
    auto read = presetWithId("Read");
    presets.addPreset(read);
    read.program(0).setName("Changed");
    // trimEnd because program names are padded with spaces.
    EXPECT_EQ(juce::String("Read"), presets.preset(0).program(0).getName().trimEnd());
}

TEST(PresetLibrary, anIndexOutsideTheListYieldsTheSparePresetSilently)
{
    PresetLibrary presets;
    presets.addPreset(presetWithId("Only"));
    // Covers both sides of the list: one past the end and a negative index.
    for (int index : {1, -1})
    {
        testing::internal::CaptureStdout();
        const auto& spare = presets.preset(index);
        // Unlike PresetData::program, an out-of-range preset index prints nothing.
        EXPECT_EQ("", testing::internal::GetCapturedStdout());
        EXPECT_EQ(juce::String("Init Program"), spare.program(0).getName());
        EXPECT_EQ(PresetData(), spare);
    }
}

TEST(PresetLibrary, loadingTwiceLeavesEachPresetOnce)
{
    PresetLibrary presets;
    for (int load = 0; load < 2; ++load)
    {
        // Clearing before each load keeps the count at 2; without it the second load would leave
        // 4.
        presets.clear();
        presets.addPreset(presetWithId("Factory Preset"));
        presets.addPreset(presetWithId("User A"));
    }
    EXPECT_EQ(2, presets.getNumPresets());
}

TEST(PresetLibrary, theDataCenterHoldsOneForTheWholeRun)
{
    auto& presets = p40716_data::DataCenter::getInstance()->presetLibrary();
    EXPECT_EQ(&presets, &p40716_data::DataCenter::getInstance()->presetLibrary());
}

TEST(PresetDataChangeBroadcaster, twoNotificationsBeforeTheLoopRunsGiveOneCall)
{
    // Pumping first lets notifications left by earlier tests run now, so they are not counted
    // here.
    testsupport::pumpMessages();
    PresetObserver first, second;
    auto* broadcaster = data::PresetDataChangeBroadcaster::getInstance();
    broadcaster->notifyPresetDataChanged();
    broadcaster->notifyPresetDataChanged();
    EXPECT_EQ(0, first.calls);
    testsupport::pumpMessages();
    EXPECT_EQ(1, first.calls);
    EXPECT_EQ(1, second.calls);
}

TEST(PresetLibrary, treeNodesAreNamedByDataIdAndByBothIndexes)
{
    PresetLibrary presets;
    presets.addPreset(presetWithId("Factory Preset"));
    EXPECT_EQ(juce::String("Factory Preset"), presets.getLibraryNodeName(0));
    // Program nodes are named "Preset:<preset index>-<program index>".
    EXPECT_EQ(juce::String("Preset:0-12"), PresetLibrary::getProgramNodeName(0, 12));
    EXPECT_EQ(juce::String("Preset:3-99"), PresetLibrary::getProgramNodeName(3, 99));
}

namespace
{
struct ShownCase
{
    int numOfProg;
    int shown;
};

void PrintTo(const ShownCase& row, std::ostream* out)
{
    *out << "NumOfProg " << row.numOfProg;
}

class ShownProgramsTest : public ::testing::TestWithParam<ShownCase>
{
};
} // namespace

TEST_P(ShownProgramsTest, numOfProgOutsideOneToHundredShowsAllPrograms)
{
    PresetLibrary presets;
    auto preset = presetWithId("P");
    preset.getInformation().numOfProg = GetParam().numOfProg;
    presets.addPreset(preset);
    EXPECT_EQ(GetParam().shown, presets.getNumShownPrograms(0));
}

INSTANTIATE_TEST_SUITE_P(NumOfProg, ShownProgramsTest,
                         ::testing::Values(ShownCase{80, 80}, ShownCase{1, 1}, ShownCase{100, 100},
                                           ShownCase{0, 100}, ShownCase{101, 100}, ShownCase{-5, 100}));
