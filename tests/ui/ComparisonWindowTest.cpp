/*
 * Tests the "Compare with quarvel" window, which gets one row per program, user scale and user
 * octave. Each test builds a document library and a device library and compares them with
 * LibraryComparison. The parameterised test changes chosen places on the device, shows the window
 * through DialogCommandInteraction and checks one row per case from inside the scripted presenter.
 * The other two tests build ComparisonComponent directly from comparisonRows and
 * comparisonSummary, with no dialog. Every test resets the application state before and after, so
 * shared state does not carry over between tests.
 */
#include "ScriptedDialogPresenter.h"
#include "app/p40716/report/ComparisonRows.h"
#include "support/AppStateReset.h"
#include "support/LibraryRecords.h"
#include "ui/command/DialogCommandInteraction.h"
#include "ui/p40716/dialog/ComparisonComponent.h"

#include <gtest/gtest.h>

// The window of "Compare with quarvel…": one line per program, user scale and user octave,
// saying how the quarvel's memory stands to the document there.
namespace
{
using testsupport::ScriptedDialogPresenter;

struct Sides
{
    // Both sides are built by the same call, so they start equal, as
    // TheSameMemorySaysSoAndDrawsEveryRow checks.
    p40716_data::LibraryData document = testsupport::distinctLibrary(4);
    p40716_data::LibraryData device = testsupport::distinctLibrary(4);

    p40716_data::LibraryComparison compare() const
    {
        // Both libraries are compared whole; only the device side is changed by the tests.
        return p40716_data::LibraryComparison::compare(p40716_data::LibraryContents::whole(document, false),
                                                       p40716_data::LibraryContents::whole(device, false));
    }
};

struct RowCase
{
    int row;
    const char* place;
    const char* nameEnding;
    const char* status;
    bool differs;
};

// Google Test uses this to print the parameter, so a failing case is reported by its place rather
// than as raw bytes.
void PrintTo(const RowCase& row, std::ostream* out)
{
    *out << row.place;
}

class ComparisonWindowRows : public testing::TestWithParam<RowCase>
{
};

// One program renamed on the device (the name column shows both names), two programs that
// changed places, one user scale changed.
TEST_P(ComparisonWindowRows, SayHowEachPlaceStands)
{
    testsupport::resetApplicationState();
    Sides sides;
    // The program is renamed before it is copied to the device, so both sides hold "FIRST" and row
    // 0 stays "Same".
    sides.document.program(0).setName("FIRST");
    sides.device.program(0) = sides.document.program(0);
    // The copy comes first and the rename second, so the name is the only difference; the row
    // reads "Changed: name" and its name column ends " / RENAMED".
    sides.device.program(6) = sides.document.program(6);
    sides.device.program(6).setName("RENAMED");
    // Programs 12 and 41 swap places, so each row reports a move to the other's document place
    // rather than a change.
    sides.device.program(11) = sides.document.program(40);
    sides.device.program(40) = sides.document.program(11);
    // User scale 2, at index 1, gets content that differs from the document. That makes the
    // summary's "1 user scale", alongside programs 7, 12 and 41.
    sides.device.scale(1) = testsupport::distinctScale(99);

    std::unique_ptr<ComparisonComponent> shown;
    ScriptedDialogPresenter presenter(
        [&](juce::Component& content)
        {
            auto& window = dynamic_cast<ComparisonComponent&>(content);
            // The cases put Program n at row n-1, User scale 1 at row 100 and User octave 6 at the
            // last row, 111.
            ASSERT_EQ(window.getRows().size(), 112u);
            EXPECT_EQ(window.getList().getModel()->getNumRows(), 112);
            EXPECT_EQ(window.getSummary().getText(),
                      "The quarvel differs from the document in 3 programs and 1 user scale.");
            const auto& row = window.getRows()[static_cast<size_t>(GetParam().row)];
            EXPECT_EQ(row.place, GetParam().place);
            EXPECT_TRUE(row.name.endsWith(GetParam().nameEnding)) << row.name;
            EXPECT_EQ(row.status, GetParam().status);
            EXPECT_EQ(row.differs, GetParam().differs);
            // Clicking OK ends the dialog by an answer, which wasEndedByAnswer checks once
            // showComparison returns.
            ScriptedDialogPresenter::click(window.getOkButton());
        });
    // The presenter's script runs while the window is shown; the expectations below check that it
    // was shown exactly once.
    p40716_menu::DialogCommandInteraction().showComparison(sides.compare(), sides.document, sides.device);

    EXPECT_EQ(presenter.getShowCount(), 1);
    EXPECT_EQ(presenter.getLastTitle(), "Compare with quarvel");
    EXPECT_TRUE(presenter.wasEndedByAnswer());
    testsupport::resetApplicationState();
}

INSTANTIATE_TEST_SUITE_P(
    Places, ComparisonWindowRows,
    testing::Values(RowCase{0, "Program 1", "FIRST", "Same", false},
                    RowCase{6, "Program 7", " / RENAMED", "Changed: name", true},
                    RowCase{11, "Program 12", "", "Moved: same as the document's Program 41", true},
                    RowCase{40, "Program 41", "", "Moved: same as the document's Program 12", true},
                    RowCase{100, "User scale 1", "", "Same", false},
                    RowCase{101, "User scale 2", "", "Changed", true},
                    RowCase{111, "User octave 6", "", "Same", false}));

TEST(ComparisonWindow, TheSameMemorySaysSoAndDrawsEveryRow)
{
    testsupport::resetApplicationState();
    Sides sides;
    const auto comparison = sides.compare();
    // The window is built directly, without the dialog command, so the test can draw its rows
    // itself.
    ComparisonComponent window(p40716_application::comparisonRows(comparison, sides.document, sides.device),
                               p40716_application::comparisonSummary(comparison));
    EXPECT_EQ(window.getSummary().getText(), "The quarvel holds the same as the document.");
    for (const auto& row : window.getRows())
        EXPECT_FALSE(row.differs) << row.place;

    // Every line draws without touching anything outside the list.
    juce::Image picture(juce::Image::ARGB, 600, 20, true);
    juce::Graphics g(picture);
    for (int row = 0; row < window.getNumRows(); ++row)
        window.paintListBoxItem(row, g, 600, 20, row == 3);
    testsupport::resetApplicationState();
}

// Which side is which: headings over the columns, drawn above the list.
TEST(ComparisonWindow, HeadingsNameTheDocumentAndTheQuarvel)
{
    testsupport::resetApplicationState();
    Sides sides;
    const auto comparison = sides.compare();
    ComparisonComponent window(p40716_application::comparisonRows(comparison, sides.document, sides.device),
                               p40716_application::comparisonSummary(comparison));
    // The headings name the place column, then the document side, then the device side.
    EXPECT_EQ(window.getColumnHeadings(), juce::StringArray({"Place", "Document", "quarvel"}));
    auto* headings = window.getList().getHeaderComponent();
    ASSERT_NE(headings, nullptr);
    // The header must be visible and have a height, so it actually takes space above the list.
    EXPECT_GT(headings->getHeight(), 0);
    EXPECT_TRUE(headings->isVisible());
    testsupport::resetApplicationState();
}
} // namespace
