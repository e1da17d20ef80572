#include "DesktopRobot.h"
#include "support/AppStateReset.h"
#include "support/MessagePump.h"
#include "ui/dialog/ProgramDialogWindow.h"
#include "ui/dialog/TextQuestionComponent.h"
#include "ui/lookandfeel/Palette.h"

#include <functional>
#include <gtest/gtest.h>

// A dialog under a window manager (openbox), driven through the display server as a person
// drives it: the manager draws nothing around it (so no minimise or maximise button), the title
// bar the program draws shows on the screen, the field has the keys, the title bar moves the
// window, and a key or the close button ends it.
namespace dialog_pointer
{
constexpr int eventTravelMs = 10000;

bool pumpUntil(const std::function<bool()>& condition, int timeoutMs = eventTravelMs)
{
    return testsupport::pumpUntil(condition, timeoutMs);
}

enum class Ending
{
    escape,
    enter,
    closeButton
};

struct EndingCase
{
    const char* name;
    Ending ending;
    int result;
};

void PrintTo(const EndingCase& c, std::ostream* os)
{
    *os << c.name;
}
} // namespace dialog_pointer

using dialog_pointer::Ending;
using dialog_pointer::EndingCase;

class DialogUnderWindowManager : public testing::TestWithParam<EndingCase>
{
protected:
    void SetUp() override
    {
        testsupport::resetApplicationState();
        ASSERT_TRUE(robot.isAvailable()) << "the X test extension (libXtst) is missing";
        ASSERT_TRUE(windowManager.isRunning()) << "openbox is missing (scripts/install-deps.sh installs it)";
        window = std::make_unique<ui::ProgramDialogWindow>("Rename Tag", content);
        window->enterModalState(true, juce::ModalCallbackFunction::create([this](int r) { result = r; }));
        ASSERT_TRUE(dialog_pointer::pumpUntil(
            [this] { return window->getPeer() != nullptr && window->isShowing(); }));
        window->toFront(true);
        ASSERT_TRUE(dialog_pointer::pumpUntil([this] { return window->getPeer()->isFocused(); }))
            << "the window manager never gave the dialog the focus";
    }

    void TearDown() override
    {
        window.reset();
        testsupport::pumpMessages(50);
        testsupport::resetApplicationState();
    }

    juce::Point<int> onScreen() { return robot.screenPositionOf(window->getPeer()->getNativeHandle()); }

    testsupport::DesktopRobot robot;
    testsupport::ScopedWindowManager windowManager;
    ui::TextQuestionComponent content{"drums"};
    std::unique_ptr<ui::ProgramDialogWindow> window;
    std::optional<int> result;
};

TEST_P(DialogUnderWindowManager, ShowsNoFrameOfTheManagersMovesByItsTitleBarAndEnds)
{
    // Openbox says what it draws around the window: nothing, so no title bar and no buttons of
    // its own.
    ASSERT_TRUE(dialog_pointer::pumpUntil(
        [this] { return robot.frameAround(window->getPeer()->getNativeHandle()).has_value(); }))
        << "the window manager never framed the dialog";
    const auto frame = *robot.frameAround(window->getPeer()->getNativeHandle());
    EXPECT_TRUE(frame.isEmpty()) << "openbox frames the dialog: top " << frame.getTop() << ", left "
                                 << frame.getLeft();

    // The program's title bar is what the screen shows at the window's top, where the window
    // manager put the window: it may still move it once after framing it.
    juce::Point<int> start;
    const juce::Point<int> onTitleBar(20, ui::ProgramDialogWindow::titleBarHeight / 2);
    EXPECT_TRUE(dialog_pointer::pumpUntil(
        [&]
        {
            start = onScreen();
            return robot.colourOnScreen(start + juce::Point<int>(3, 3)) ==
                   juce::Colour(ui::palette::titleBar);
        }))
        << robot.colourOnScreen(start + juce::Point<int>(3, 3)).toDisplayString(false) << " at "
        << start.toString();
    EXPECT_TRUE(content.getField().hasKeyboardFocus(false)) << "typing would go nowhere";

    // Dragged by the title bar as a hand drags it.
    const juce::Point<int> by(120, 60);
    robot.moveTo(start + onTitleBar);
    testsupport::pumpMessages(100);
    robot.pressButton();
    testsupport::pumpMessages(100);
    for (int step = 1; step <= 10; ++step)
    {
        robot.moveTo(start + onTitleBar + by * step / 10);
        testsupport::pumpMessages(30);
    }
    robot.releaseButton();
    EXPECT_TRUE(dialog_pointer::pumpUntil([&] { return onScreen() == start + by; }))
        << "moved from " << start.toString() << " to " << onScreen().toString() << ", not by "
        << by.toString();

    switch (GetParam().ending)
    {
    case Ending::escape:
        robot.tapKey(testsupport::DesktopRobot::Key::escape);
        break;
    case Ending::enter:
        robot.tapKey(testsupport::DesktopRobot::Key::enter);
        break;
    case Ending::closeButton:
        robot.clickAt(onScreen() + window->getCloseButton()->getBounds().getCentre());
        break;
    }
    ASSERT_TRUE(dialog_pointer::pumpUntil([this] { return result.has_value(); })) << "the dialog did not end";
    EXPECT_EQ(*result, GetParam().result);
    EXPECT_EQ(content.getField().getText(), "drums");
}

INSTANTIATE_TEST_SUITE_P(Endings, DialogUnderWindowManager,
                         testing::Values(EndingCase{"escape", Ending::escape, 0},
                                         EndingCase{"enter", Ending::enter, 1},
                                         EndingCase{"closeButton", Ending::closeButton, 0}),
                         [](const testing::TestParamInfo<EndingCase>& testCase)
                         { return std::string(testCase.param.name); });
