#include "PartsInside.h"
#include "app/p40716/preferences/PreferencesData.h"
#include "support/AppStateReset.h"
#include "support/MessagePump.h"
#include "support/ScopedTemporaryFolder.h"
#include "ui/p40716/mainwindow/LeftPaneComponent.h"
#include "ui/p40716/mainwindow/MainComponent.h"
#include "ui/p40716/mainwindow/RightPaneComponent.h"
#include "ui/p40716/tuningeditor/TuningEditLayout.h"

#include <gtest/gtest.h>

// The main window's content at its first-start size and enlarged: nothing cut, the program
// list filling its page without a horizontal scroll bar, the tuning editor scaled to fill its
// page on a background that covers it, the header across the whole width.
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

TEST_P(ContentLayout, TheHeaderRunsAcrossTheWidthWithTheButtonsAtTheRightAndTheDisplayInTheMiddle)
{
    auto& header = content->getHeader();
    EXPECT_EQ(header.getBounds(),
              juce::Rectangle<int>(0, 0, content->getWidth(), MainComponent::headerHeight));
    // 131 pixels from the right edge, as at the first-start width; wider than the first start
    // they grow with the width (to 1.6 times at most), one above the other, inside the header.
    const auto& writeAll = header.getWriteAllButton();
    const auto& receiveAll = header.getReceiveAllButton();
    const double scale = juce::jlimit(1.0, 1.6, content->getWidth() / 790.0);
    EXPECT_EQ(writeAll.getRight(), content->getWidth() - 131);
    EXPECT_EQ(writeAll.getY(), 8);
    EXPECT_NEAR(writeAll.getWidth(), 80 * scale, 1);
    EXPECT_NEAR(writeAll.getHeight(), juce::jmin(29.0, 24 * scale), 1);
    if (content->getWidth() >= 1100)
    {
        EXPECT_GT(writeAll.getWidth(), 100) << "the buttons stay small beside the enlarged editor";
        EXPECT_GT(writeAll.getHeight(), 26);
    }
    EXPECT_EQ(receiveAll.getBounds(), writeAll.getBounds().withY(writeAll.getBottom() + 5));
    EXPECT_LE(receiveAll.getBottom(), MainComponent::headerHeight - 4);
    const auto display = header.getDisplay().getBounds();
    EXPECT_NEAR(display.getCentreX(), content->getWidth() / 2 - 3, 1);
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

TEST_P(ContentLayout, TheTuningEditorFillsItsPageKeepingItsProportions)
{
    content->getTabs().setCurrentTabIndex(1);
    testsupport::pumpMessages();
    auto& pane = page(1);
    auto& editor = tuningEditor();
    // The editor keeps the layout's size and is drawn scaled.
    EXPECT_EQ(editor.getBounds(), p40716_ui::TuningEditLayout::partsArea());

    for (auto* part : editor.getChildren())
        EXPECT_TRUE(editor.getLocalBounds().contains(part->getBounds()))
            << part->getName() << " " << part->getBounds().toString() << " is cut";

    const auto onPage = editor.getBoundsInParent();
    EXPECT_TRUE(pane.getLocalBounds().contains(onPage))
        << onPage.toString() << " on " << pane.getBounds().toString();
    // One direction is filled up to a pixel or two, the other has the editor centred.
    const bool fillsWidth = onPage.getWidth() >= pane.getWidth() - 2;
    const bool fillsHeight = onPage.getHeight() >= pane.getHeight() - 2;
    EXPECT_TRUE(fillsWidth || fillsHeight) << onPage.toString() << " on " << pane.getBounds().toString();
    EXPECT_NEAR(onPage.getX(), pane.getWidth() - onPage.getRight(), 2);
    EXPECT_NEAR(onPage.getY(), pane.getHeight() - onPage.getBottom(), 2);
    EXPECT_NEAR(onPage.getWidth() / static_cast<double>(onPage.getHeight()),
                editor.getWidth() / static_cast<double>(editor.getHeight()), 0.01);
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

const SizeCase windowSizes[] = {SizeCase{"firstStart", 0, 0},
                                SizeCase{"enlarged", 1100, 700},
                                SizeCase{"wideAndLow", 1500, 560},
                                SizeCase{"narrowAndTall", 900, 1100},
                                SizeCase{"maximisedOn1400x900", 1400, 820},
                                SizeCase{"maximisedOn1600x1000", 1600, 920},
                                SizeCase{"tallAndWide", 2600, 1400}};

INSTANTIATE_TEST_SUITE_P(MainWindow, ContentLayout, testing::ValuesIn(windowSizes),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Every component that shows lies inside its parent, on both pages at every size: a part
// reaching outside its parent is cut. A scroll view's content is larger than the view by
// design; the view itself is checked.
class EveryPartInside : public testing::TestWithParam<std::tuple<SizeCase, int>>
{
protected:
    void SetUp() override { testsupport::resetApplicationState(); }
    void TearDown() override { testsupport::resetApplicationState(); }
};

TEST_P(EveryPartInside, ItsParent)
{
    const auto& [size, pageIndex] = GetParam();
    testsupport::ScopedTemporaryFolder temporary;
    p40716_preferences::PreferencesData preferences{temporary.getFolder()};
    MainComponent content(preferences);
    if (size.width > 0)
        content.setSize(size.width, size.height);
    content.getTabs().setCurrentTabIndex(pageIndex);
    testsupport::pumpMessages();

    juce::StringArray outside;
    testsupport::collectPartsOutside(content, "content", outside);
    EXPECT_TRUE(outside.isEmpty()) << outside.joinIntoString("\n");
    EXPECT_TRUE(content.getTabs().getCurrentContentComponent()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(MainWindow, EveryPartInside,
                         testing::Combine(testing::ValuesIn(windowSizes), testing::Values(0, 1)),
                         [](const auto& testInfo)
                         {
                             return std::string(std::get<0>(testInfo.param).name) +
                                    (std::get<1>(testInfo.param) == 0 ? "_programList" : "_microtuning");
                         });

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
