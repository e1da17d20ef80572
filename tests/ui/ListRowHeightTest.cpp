/*
 * Writes one stored row-height string into a temporary preferences file. It then builds the
 * program list pane, the preset window, the list fonts and the preferences dialog from that file
 * and checks that each reads the same result. Every stored value that is not a usable height falls
 * back to the default of 25.
 */
#include "app/p40716/preferences/PreferenceKeys.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "data/p40716/DataCenter.h"
#include "support/AppStateReset.h"
#include "support/LibraryRecords.h"
#include "support/MessagePump.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/p40716/PreferencesDataUpdater.h"
#include "ui/p40716/StartupFonts.h"
#include "ui/p40716/dialog/PreferencesEditComponent.h"
#include "ui/p40716/mainwindow/LeftPaneComponent.h"
#include "ui/p40716/preset/PresetListComponent.h"

#include <gtest/gtest.h>

#include <ostream>

// The stored row height, damaged or not, means one height to the program list, the preset
// window, the preferences dialog and the list fonts.
namespace
{
// The expected readings of one stored string: row height in pixels, list font height and
// preferences slider position.
struct StoredHeight
{
    const char* stored;
    int rowHeight;
    float fontHeight;
    int sliderPosition;
};

void PrintTo(const StoredHeight& row, std::ostream* out)
{
    *out << "stored \"" << row.stored << "\"";
}

class ListRowHeight : public testing::TestWithParam<StoredHeight>
{
protected:
    void SetUp() override
    {
        testsupport::resetApplicationState();
        // One preset gives the preset tree a library item with a program under it to measure.
        p40716_data::DataCenter::getInstance()->presetLibrary().addPreset(
            testsupport::distinctPreset("Pads", 7));
        // The value is written before any component is built, so each component reads it when it
        // is constructed.
        preferences.setString(p40716_preferences::keys::programListHeight, GetParam().stored);
    }

    void TearDown() override { testsupport::resetApplicationState(); }

    // Declared before the preferences so that the folder exists when the preferences are created
    // from it.
    testsupport::ScopedTemporaryFolder temporary;
    p40716_preferences::PreferencesData preferences{temporary.getFolder()};
};

TEST_P(ListRowHeight, IsReadAlikeEverywhere)
{
    LeftPaneComponent pane(preferences);
    EXPECT_EQ(pane.getProgramList().getTable().getRowHeight(), GetParam().rowHeight) << "program list";

    PresetListComponent presetList(preferences);
    auto* presetLibrary = presetList.getTree().getRootItem()->getSubItem(0);
    ASSERT_NE(presetLibrary, nullptr);
    EXPECT_EQ(presetLibrary->getItemHeight(), GetParam().rowHeight) << "preset window library";
    EXPECT_EQ(presetLibrary->getSubItem(0)->getItemHeight(), GetParam().rowHeight) << "preset window program";

    ui::FontLibrary fonts;
    p40716_ui::registerNamedFonts(p40716_application::UiLanguage::english, fonts);
    application::PreferencesDataChangeBroadcaster broadcaster;
    p40716_preferences::PreferencesDataUpdater(preferences, fonts, broadcaster).applyListFonts();
    // The font height is 0.6 of the row height: 15 for 25 and 24 for 40.
    EXPECT_FLOAT_EQ(fonts.getFont("ProgramListName").getHeight(), GetParam().fontHeight);
    EXPECT_FLOAT_EQ(fonts.getFont("PresetListItemProgram").getHeight(), GetParam().fontHeight);

    PreferencesEditComponent dialog(preferences, {}, {}, broadcaster);
    EXPECT_EQ(dialog.getRowHeightSlider().getValue(), GetParam().sliderPosition) << "preferences dialog";
    // Messages posted while the components were built get to run while those components still
    // exist.
    testsupport::pumpMessages();
}

// Only "40" is kept; text, zero, a negative number, an empty string, a very large number and 201
// all give row height 25, font 15 and slider position 1.
INSTANTIATE_TEST_SUITE_P(StoredValues, ListRowHeight,
                         testing::Values(StoredHeight{"abc", 25, 15.0f, 1}, StoredHeight{"0", 25, 15.0f, 1},
                                         StoredHeight{"-5", 25, 15.0f, 1}, StoredHeight{"", 25, 15.0f, 1},
                                         StoredHeight{"40", 40, 24.0f, 4},
                                         StoredHeight{"30000000", 25, 15.0f, 1},
                                         StoredHeight{"201", 25, 15.0f, 1}));
} // namespace
