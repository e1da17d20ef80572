/*
 * Checks that applyListFonts sets each of the ten list fonts to a height derived from the stored
 * program list row height. It must leave other fonts such as HeaderProgDisplay unchanged and
 * notify observers exactly once. Each case uses its own preferences folder and font library, so
 * heights never carry over from one case to the next.
 */
#include "ui/p40716/PreferencesDataUpdater.h"
#include "app/p40716/preferences/PreferenceKeys.h"
#include "support/MessagePump.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/p40716/StartupFonts.h"

#include <gtest/gtest.h>

using p40716_preferences::PreferencesData;
using p40716_preferences::PreferencesDataUpdater;

namespace
{
const char* const listFontNames[] = {
    "ProgramListNumber",     "ProgramListName",      "ProgramListCategory",     "PresetListItemPresetData",
    "PresetListItemProgram", "ProgramListVoiceMode", "ProgramListSliderAssign", "ProgramListVco1Wave",
    "ProgramListVco2Wave",   "ProgramListScaleSet"};

// Counts notifications so the test can require exactly one for all ten fonts together.
struct CountingObserver : application::PreferencesDataChangeBroadcasterObserver
{
    void preferencesDataChanged() override { ++count; }
    int count = 0;
};

struct HeightCase
{
    const char* storedRowHeight; // null: the key is absent
    float fontHeight;
};

void PrintTo(const HeightCase& row, std::ostream* out)
{
    *out << (row.storedRowHeight != nullptr ? row.storedRowHeight : "absent");
}
} // namespace

class ListFontHeight : public testing::TestWithParam<HeightCase>
{
};

TEST_P(ListFontHeight, IsSixTenthsOfTheRowHeightTruncated)
{
    testsupport::ScopedTemporaryFolder temporary;
    PreferencesData preferences(temporary.getFolder());
    if (GetParam().storedRowHeight != nullptr)
        preferences.setString(p40716_preferences::keys::programListHeight, GetParam().storedRowHeight);

    ui::FontLibrary fonts;
    p40716_ui::registerNamedFonts(p40716_application::UiLanguage::english, fonts);
    // Read before the update, to show that fonts outside the list keep their height.
    const auto otherFontHeight = fonts.getFont("HeaderProgDisplay").getHeight();

    application::PreferencesDataChangeBroadcaster broadcaster;
    CountingObserver observer;
    broadcaster.addListener(&observer);

    PreferencesDataUpdater(preferences, fonts, broadcaster).applyListFonts();

    for (const auto* name : listFontNames)
        EXPECT_FLOAT_EQ(fonts.getFont(name).getHeight(), GetParam().fontHeight) << name;
    EXPECT_FLOAT_EQ(fonts.getFont("HeaderProgDisplay").getHeight(), otherFontHeight);

    // The count is read only after pumping messages, so a notification delivered through the
    // message loop is counted too.
    testsupport::pumpMessages();
    EXPECT_EQ(observer.count, 1);
}

// Six tenths of the row height, truncated: 25 gives 15, 26 gives 15.6 and so 15, 29 gives 17.4 and
// so 17, and 30 gives 18.
INSTANTIATE_TEST_SUITE_P(RowHeights, ListFontHeight,
                         testing::Values(HeightCase{"25", 15.0f}, HeightCase{"30", 18.0f},
                                         HeightCase{"26", 15.0f}, HeightCase{"29", 17.0f},
                                         // No usable height: the registered default of 25 rows.
                                         HeightCase{nullptr, 15.0f}, HeightCase{"tall", 15.0f},
                                         HeightCase{"0", 15.0f}, HeightCase{"-30", 15.0f}));
