#include "app/p40716/preferences/PreferencesData.h"
#include "support/AppStateReset.h"
#include "support/MessagePump.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/p40716/mainwindow/LeftPaneComponent.h"
#include "ui/p40716/mainwindow/MainComponent.h"
#include "ui/p40716/mainwindow/RightPaneComponent.h"

#include <gtest/gtest.h>

// The main window's content at its first-start size and enlarged: nothing cut, the program
// list filling its page without a horizontal scroll bar, the tuning editor centred on a
// background that covers its page, the header where it always is.
namespace
{
struct SizeCase
{
    const char* name;
    int width;  // 0: the first-start size
    int height; // 0: the first-start size
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr int describedWidths[] = {48, 190, 80, 80, 200, 200};
constexpr int nameColumn = 2;
constexpr int rowsThatShowWhole = 14;

class ContentLayout : public testing::TestWithParam<SizeCase>
{
protected:
    void SetUp() override
    {
        testsupport::resetApplicationState();
        content = std::make_unique<MainComponent>(preferences);
        firstStartSize = content->getBounds();
        if (GetParam().width > 0)
            content->setSize(GetParam().width, GetParam().height);
        testsupport::pumpMessages();
    }

    void TearDown() override
    {
        content.reset();
        testsupport::resetApplicationState();
    }

    juce::Component& page(int index) { return *content->getTabs().getTabContentComponent(index); }
    ProgramListComponent& programList() { return static_cast<LeftPaneComponent&>(page(0)).getProgramList(); }
    TuningEditComponent& tuningEditor()
    {
        return static_cast<RightPaneComponent&>(page(1)).getTuningEditor();
    }

    testsupport::ScopedTemporaryFolder temporary;
    p40716_preferences::PreferencesData preferences{temporary.getFolder()};
    std::unique_ptr<MainComponent> content;
    juce::Rectangle<int> firstStartSize;
};

TEST_P(ContentLayout, TheHeaderStaysAtTheTopLeft)
{
    auto& header = content->getHeader();
    EXPECT_EQ(header.getBounds(),
              juce::Rectangle<int>(0, 0, content->getWidth(), MainComponent::headerHeight));
    EXPECT_EQ(header.getWriteAllButton().getBounds(), juce::Rectangle<int>(579, 8, 80, 24));
}

TEST_P(ContentLayout, TheStatusLineRunsAlongTheBottomBelowThePages)
{
    const int height = p40716_ui::ExchangeStatusLine::height;
    EXPECT_EQ(content->getStatusLine().getBounds(),
              juce::Rectangle<int>(0, content->getHeight() - height, content->getWidth(), height));
    EXPECT_EQ(content->getTabs().getBottom(), content->getHeight() - height);
    EXPECT_TRUE(content->getStatusLine().isVisible());
}

TEST_P(ContentLayout, TheProgramListFillsItsPageAndOnlyTheNameColumnGivesWayOrGrows)
{
    content->getTabs().setCurrentTabIndex(0);
    testsupport::pumpMessages();
    auto& table = programList().getTable();
    auto& header = table.getHeader();

    EXPECT_EQ(programList().getWidth(), page(0).getWidth());
    EXPECT_FALSE(table.getHorizontalScrollBar().isVisible());
    EXPECT_EQ(header.getTotalWidth(), table.getVisibleContentWidth());
    for (int column = 1; column <= 6; ++column)
    {
        if (column != nameColumn)
        {
            EXPECT_EQ(header.getColumnWidth(column), describedWidths[column - 1]) << "column " << column;
        }
    }

    const int nameWidth = header.getColumnWidth(nameColumn);
    if (GetParam().width == 0)
    {
        EXPECT_LT(nameWidth, describedWidths[nameColumn - 1]) << "the described 798 pixels do not fit";
    }
    else
    {
        EXPECT_GT(nameWidth, describedWidths[nameColumn - 1]);
    }
    EXPECT_GE(table.getViewport()->getViewHeight(), rowsThatShowWhole * table.getRowHeight())
        << "row " << rowsThatShowWhole << " shows whole";
}

TEST_P(ContentLayout, TheTuningEditorShowsEveryPartCentredOnItsPage)
{
    content->getTabs().setCurrentTabIndex(1);
    testsupport::pumpMessages();
    auto& pane = page(1);
    auto& editor = tuningEditor();
    EXPECT_EQ(editor.getBounds(), pane.getLocalBounds());

    for (auto* part : editor.getChildren())
        EXPECT_TRUE(editor.getLocalBounds().contains(part->getBounds()))
            << part->getName() << " " << part->getBounds().toString() << " is cut";
    for (int section = 0; section < TuningEditComponent::numSections; ++section)
        EXPECT_TRUE(editor.getLocalBounds().contains(editor.getSectionLabel(section).getBounds()));

    // The 790×450 frame of the parts: centred in a larger page, at the top left otherwise.
    const int left = editor.getScaleButton(0).getX() - 113;
    const int top = editor.getScaleButton(0).getY() - 40;
    if (GetParam().width == 0)
    {
        EXPECT_EQ(left, 0);
        EXPECT_EQ(top, 0);
    }
    else
    {
        EXPECT_NEAR(left, pane.getWidth() - 790 - left, 1);
        EXPECT_NEAR(top, pane.getHeight() - 450 - top, 1);
    }
}

TEST_P(ContentLayout, TheMicrotuningBackgroundCoversItsPage)
{
    content->getTabs().setCurrentTabIndex(1);
    testsupport::pumpMessages();
    auto& pane = page(1);
    // The page's own fill is half transparent; only the picture covers it opaquely (but for
    // the resampled edge of an enlarged picture).
    const auto picture = pane.createComponentSnapshot(pane.getLocalBounds(), false);
    const int right = picture.getWidth() - 1;
    const int bottom = picture.getHeight() - 1;
    for (const auto corner : {juce::Point<int>(0, 0), juce::Point<int>(right, 0), juce::Point<int>(0, bottom),
                              juce::Point<int>(right, bottom)})
        EXPECT_GE(picture.getPixelAt(corner.x, corner.y).getAlpha(), 0xf0) << corner.toString();
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ContentLayout,
                         testing::Values(SizeCase{"firstStart", 0, 0}, SizeCase{"enlarged", 1100, 700},
                                         SizeCase{"maximisedOn1400x900", 1400, 820},
                                         SizeCase{"tallAndWide", 2600, 1400}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ContentFirstStart, IsTheDescribedWidthAndTallEnoughForTheWholeTuningEditor)
{
    testsupport::resetApplicationState();
    {
        testsupport::ScopedTemporaryFolder temporary;
        p40716_preferences::PreferencesData preferences{temporary.getFolder()};
        MainComponent content(preferences);
        EXPECT_EQ(content.getWidth(), 790);
        // Header, tab bar, the page down to the section labels' bottom edge, the page's frame,
        // the status line.
        EXPECT_EQ(content.getHeight(), 75 + 30 + 400 + 1 + 22);
    }
    testsupport::resetApplicationState();
}
} // namespace
