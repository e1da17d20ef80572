#include "ui/RepaintFallback.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Without vertical blanks from the display the windows still get their repaints to the screen;
// while the blanks come, drawing stays with the framework.
namespace
{
struct BlankTimeline
{
    const char* name;
    std::vector<juce::int64> verticalBlanks; // milliseconds after the start
    juce::int64 checkedAt;
    bool draws;
};

void PrintTo(const BlankTimeline& row, std::ostream* out)
{
    *out << row.name;
}

class RepaintFallbackTimeline : public testing::TestWithParam<BlankTimeline>
{
};

TEST_P(RepaintFallbackTimeline, DrawsOnlyWhenTheVerticalBlanksAreMissing)
{
    const auto& row = GetParam();
    juce::int64 now = 1000;
    int draws = 0;
    // A window that is on no display gets no vertical blanks from the framework; the rows
    // give the ones that come.
    juce::Component window;
    ui::RepaintFallback fallback(
        window, [&now] { return now; }, [&draws] { ++draws; });

    for (const auto blank : row.verticalBlanks)
    {
        now = 1000 + blank;
        fallback.verticalBlankArrived();
    }
    now = 1000 + row.checkedAt;
    fallback.check();

    EXPECT_EQ(row.draws, fallback.isDrawing());
    EXPECT_EQ(row.draws ? 1 : 0, draws);
}

constexpr auto missing = ui::RepaintFallback::missingAfterMs;

INSTANTIATE_TEST_SUITE_P(Blanks, RepaintFallbackTimeline,
                         testing::Values(BlankTimeline{"none yet, just started", {}, missing, false},
                                         BlankTimeline{"none since the start", {}, missing + 1, true},
                                         BlankTimeline{"regular", {16, 33, 50, 66}, 80, false},
                                         BlankTimeline{
                                             "stopped after a few", {16, 33}, 33 + missing + 1, true},
                                         BlankTimeline{"back after a pause", {16, 2000}, 2010, false}),
                         [](const testing::TestParamInfo<BlankTimeline>& row)
                         {
                             auto name =
                                 juce::String(row.param.name).retainCharacters("abcdefghijklmnopqrstuvwxyz ");
                             return name.replaceCharacter(' ', '_').toStdString();
                         });

// Once drawing, every check draws again, so changes keep reaching the screen.
TEST(RepaintFallback, KeepsDrawingWhileTheBlanksStayAway)
{
    juce::int64 now = 0;
    int draws = 0;
    juce::Component window;
    ui::RepaintFallback fallback(
        window, [&now] { return now; }, [&draws] { ++draws; });
    for (int step = 1; step <= 5; ++step)
    {
        now = missing + step * ui::RepaintFallback::checkIntervalMs;
        fallback.check();
    }
    EXPECT_EQ(5, draws);

    fallback.verticalBlankArrived();
    fallback.check();
    EXPECT_FALSE(fallback.isDrawing());
    EXPECT_EQ(5, draws);
}
} // namespace
