#include "support/MessagePump.h"
#include "ui/p40716/dialog/PresetInformationEditComponent.h"
#include "ui/p40716/dialog/ProgramNameEditComponent.h"

#include <functional>
#include <gtest/gtest.h>

// A dialog with a text field opens with the field focused and its text selected, so that the
// user types at once; Escape in the field closes the dialog, and the rename dialog takes Return
// as OK.
namespace
{
struct FocusCase
{
    const char* name;
    std::function<std::unique_ptr<juce::Component>()> makeContent;
    std::function<juce::TextEditor&(juce::Component&)> field;
};

void PrintTo(const FocusCase& c, std::ostream* os)
{
    *os << c.name;
}

// Shows the content in a real dialog window, as the program shows its dialogs.
class ShownDialog
{
public:
    explicit ShownDialog(juce::Component& content)
    {
        juce::DialogWindow::LaunchOptions options;
        options.content.setNonOwned(&content);
        options.dialogTitle = "Dialog";
        options.escapeKeyTriggersCloseButton = true;
        window = options.launchAsync();
        testsupport::pumpMessages();
    }
    ~ShownDialog()
    {
        if (window != nullptr)
            delete window.getComponent();
    }

    juce::Component::SafePointer<juce::DialogWindow> window;
};

class DialogFocus : public testing::TestWithParam<FocusCase>
{
};

TEST_P(DialogFocus, OpensWithItsFieldFocusedAndItsTextSelected)
{
    auto content = GetParam().makeContent();
    ShownDialog dialog(*content);
    ASSERT_NE(dialog.window, nullptr);

    auto& field = GetParam().field(*content);
    EXPECT_TRUE(field.hasKeyboardFocus(false));
    EXPECT_EQ(field.getHighlightedRegion(), juce::Range<int>(0, field.getTotalNumChars()));

    // The window manager gives the new window the focus a moment later: the field keeps it.
    ASSERT_NE(dialog.window->getPeer(), nullptr);
    dialog.window->getPeer()->handleFocusGain();
    testsupport::pumpMessages();
    EXPECT_TRUE(field.hasKeyboardFocus(false));
}

// The focused field takes the keys the window took before: Escape still closes the dialog.
TEST_P(DialogFocus, EscapeInItsFieldClosesTheDialog)
{
    auto content = GetParam().makeContent();
    ShownDialog dialog(*content);
    ASSERT_NE(dialog.window, nullptr);
    ASSERT_TRUE(dialog.window->isCurrentlyModal());

    GetParam().field(*content).keyPressed(juce::KeyPress(juce::KeyPress::escapeKey));
    testsupport::pumpMessages();

    EXPECT_TRUE(dialog.window == nullptr || !dialog.window->isCurrentlyModal());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogFocus,
    testing::Values(FocusCase{"Rename", [] { return std::make_unique<ProgramNameEditComponent>("Bass 1"); },
                              [](juce::Component& c) -> juce::TextEditor&
                              { return dynamic_cast<ProgramNameEditComponent&>(c).getEditor(); }},
                    FocusCase{"PresetInformation",
                              [] { return std::make_unique<PresetInformationEditComponent>(); },
                              [](juce::Component& c) -> juce::TextEditor& {
                                  return dynamic_cast<PresetInformationEditComponent&>(c).getDataIdEditor();
                              }}),
    [](const testing::TestParamInfo<FocusCase>& testCase) { return std::string(testCase.param.name); });

TEST(RenameDialog, ReturnInTheFieldConfirmsTheTypedName)
{
    ProgramNameEditComponent content("Bass 1");
    ShownDialog dialog(content);
    ASSERT_NE(dialog.window, nullptr);
    ASSERT_TRUE(dialog.window->isCurrentlyModal());

    content.getEditor().setText("Lead 2");
    content.getEditor().keyPressed(juce::KeyPress(juce::KeyPress::returnKey));
    testsupport::pumpMessages();

    // The dialog ended (a dialog launched this way deletes itself when it ends).
    EXPECT_TRUE(dialog.window == nullptr || !dialog.window->isCurrentlyModal());
    EXPECT_EQ(content.getProgramName().getText(), "Lead 2");
}
} // namespace
