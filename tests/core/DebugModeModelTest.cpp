/*
 * Checks that DebugModeModel turns developer mode and the debug window on when their marker files
 * are found in a folder. Each row lists files to create in a fresh temporary folder, together with
 * the two flags expected after readMarkerFiles.
 */
#include "app/p40716/startup/DebugModeModel.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

using p40716_application::DebugModeModel;

struct MarkerCase
{
    std::vector<const char*> files;
    bool developerMode;
    bool debugWindow;
};

void PrintTo(const MarkerCase& row, std::ostream* out)
{
    *out << "marker files:";
    for (const auto* file : row.files)
        *out << " " << file;
}

class DebugModeMarkers : public testing::TestWithParam<MarkerCase>
{
};

TEST_P(DebugModeMarkers, SwitchOnTheModesWhoseMarkerFileExists)
{
    testsupport::ScopedTemporaryFolder temporary;
    // juce::File::create makes missing parent folders, so "DebugMode.txt/inside" leaves a folder
    // called DebugMode.txt instead of a file.
    for (const auto* name : GetParam().files)
        ASSERT_TRUE(temporary.getFolder().getChildFile(name).create());

    DebugModeModel model;
    model.readMarkerFiles(temporary.getFolder());
    EXPECT_EQ(model.isDeveloperMode(), GetParam().developerMode);
    EXPECT_EQ(model.isDebugWindowEnabled(), GetParam().debugWindow);
}

// Marker names must match exactly: "DeveloperMode.txt" lacks the _40716 part and
// "debugmode.txt.bak" carries an extra extension, so neither turns a mode on.
INSTANTIATE_TEST_SUITE_P(
    Folders, DebugModeMarkers,
    testing::Values(MarkerCase{{}, false, false}, MarkerCase{{"DeveloperMode_40716.txt"}, true, false},
                    MarkerCase{{"DebugMode.txt"}, false, true},
                    MarkerCase{{"DeveloperMode_40716.txt", "DebugMode.txt"}, true, true},
                    // A folder of that name is not a marker file.
                    MarkerCase{{"DebugMode.txt/inside"}, false, false},
                    MarkerCase{{"DeveloperMode.txt", "debugmode.txt.bak"}, false, false}));

// Neither a child folder that does not exist nor a default juce::File counts as an error; both
// leave the flags at their off defaults.
TEST(DebugModeModel, AMissingFolderLeavesBothModesOff)
{
    testsupport::ScopedTemporaryFolder temporary;
    DebugModeModel model;
    model.readMarkerFiles(temporary.getFolder().getChildFile("missing"));
    model.readMarkerFiles(juce::File());
    EXPECT_FALSE(model.isDeveloperMode());
    EXPECT_FALSE(model.isDebugWindowEnabled());
}

// readMarkerFiles only turns modes on: with no marker present, flags set earlier stay on.
TEST(DebugModeModel, AbsentMarkersClearNothing)
{
    testsupport::ScopedTemporaryFolder temporary;
    DebugModeModel model;
    model.setDeveloperMode(true);
    model.setDebugMode(true);
    model.readMarkerFiles(temporary.getFolder());
    EXPECT_TRUE(model.isDeveloperMode());
    EXPECT_TRUE(model.isDebugWindowEnabled());
}
