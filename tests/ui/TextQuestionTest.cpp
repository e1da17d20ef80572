/*
 * Tests ui::TextQuestionComponent::ask through a ScriptedDialogPresenter, which passes the dialog
 * content to a callback instead of showing a window. The parameterized test checks that the
 * content is the question, records the field's first text, types "kick" and then answers. OK and
 * Return must give "kick" and Cancel nothing, with one dialog shown under the caller's title. A
 * second test holds a ModalDialogScope and expects ask to show nothing.
 */
#include "ScriptedDialogPresenter.h"
#include "app/uistate/ModalDialogScope.h"
#include "support/MessagePump.h"
#include "ui/dialog/TextQuestionComponent.h"

#include <functional>
#include <gtest/gtest.h>

// The one-line question the collection window asks for a tag's name or a note: shown through
// the program's dialogs with the caller's title and text, it gives the typed text on OK or
// Return and nothing on Cancel.
namespace text_question
{
struct AnswerCase
{
    const char* name;
    std::function<void(ui::TextQuestionComponent&)> answer;
    // nullopt means ask must give nothing.
    std::optional<juce::String> expected;
};

// Found by argument-dependent lookup in the case's namespace, so gtest prints the case's name in
// test output.
void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}
} // namespace text_question

class TextQuestionAnswer : public testing::TestWithParam<text_question::AnswerCase>
{
};

TEST_P(TextQuestionAnswer, GivesTheTypedTextOnlyWhenConfirmed)
{
    juce::String shownText;
    testsupport::ScriptedDialogPresenter presenter(
        [&](juce::Component& content)
        {
            auto* question = dynamic_cast<ui::TextQuestionComponent*>(&content);
            ASSERT_NE(question, nullptr);
            shownText = question->getField().getText();
            // Replaces the "drums" that ask put in the field; false sends no change notification.
            question->getField().setText("kick", false);
            GetParam().answer(*question);
        });
    // shownText is set only inside the presenter callback, so the later checks rely on it having
    // run, which the show count of 1 confirms.
    EXPECT_EQ(ui::TextQuestionComponent::ask("Rename Tag", "drums"), GetParam().expected);
    EXPECT_EQ(presenter.getShowCount(), 1);
    EXPECT_EQ(presenter.getLastTitle(), "Rename Tag");
    EXPECT_EQ(shownText, "drums");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, TextQuestionAnswer,
    testing::Values(
        text_question::AnswerCase{"ok",
                                  [](ui::TextQuestionComponent& q)
                                  { testsupport::ScriptedDialogPresenter::click(q.getOkButton()); },
                                  juce::String("kick")},
        text_question::AnswerCase{"returnKey",
                                  [](ui::TextQuestionComponent& q)
                                  { q.getField().keyPressed(juce::KeyPress(juce::KeyPress::returnKey)); },
                                  juce::String("kick")},
        text_question::AnswerCase{"cancel",
                                  [](ui::TextQuestionComponent& q)
                                  { testsupport::ScriptedDialogPresenter::click(q.getCancelButton()); },
                                  std::nullopt}),
    [](const testing::TestParamInfo<text_question::AnswerCase>& testCase)
    { return std::string(testCase.param.name); });

TEST(TextQuestion, AsksNothingWhileAnotherDialogIsShowing)
{
    testsupport::ScriptedDialogPresenter presenter([](juce::Component&) {});
    // Marks a dialog as showing for as long as it lives, which is what ask must refuse.
    ui::ModalDialogScope other;
    EXPECT_EQ(ui::TextQuestionComponent::ask("Rename Tag", "drums"), std::nullopt);
    EXPECT_EQ(presenter.getShowCount(), 0);
}
