/*
 * Tests the alert dialog component's buttons for each kind, its message layout and growth with the
 * text, and the static show functions' results, titles and refusal while another dialog is open.
 * Two parameter tables drive the tests: per kind, which buttons show with which text key and x
 * position; per pressed button, the result the show function returns. A scripted presenter stands
 * in for the user by running a callback on the shown content and clicking a button.
 */
#include "ui/dialog/AlertDialog.h"
#include "ScriptedDialogPresenter.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/ModalDialogScope.h"
#include "ui/dialog/AlertDialogComponent.h"

#include <gtest/gtest.h>

using testsupport::ScriptedDialogPresenter;

namespace
{
// One row per dialog kind: the localized text key and x position of each of the three buttons; a
// null key means the button is hidden and its x is not used.
struct KindCase
{
    int kind;
    const char* firstKey;  // null: hidden
    const char* secondKey; // null: hidden
    const char* thirdKey;  // null: hidden
    int firstX, secondX, thirdX;
};

// Names a row by its kind number in gtest's output.
std::ostream& operator<<(std::ostream& stream, const KindCase& c)
{
    return stream << "kind " << c.kind;
}

// Checks one button against a row: for a null key only its hidden state is checked; otherwise its
// text, its 88 by 24 bounds at x on the shared top, and its name.
void expectButton(juce::TextButton& button, const char* key, int x, int top)
{
    EXPECT_EQ(button.isVisible(), key != nullptr);
    if (key == nullptr)
        return;
    EXPECT_EQ(button.getButtonText(), localizedText(key));
    EXPECT_EQ(button.getBounds(), juce::Rectangle<int>(x, top, 88, 24));
    EXPECT_EQ(button.getName(), "new button");
}

// A dynamic_cast to a reference throws std::bad_cast when the content is not an alert, which fails
// the test instead of reading another component.
AlertDialogComponent& asAlert(juce::Component& content)
{
    return dynamic_cast<AlertDialogComponent&>(content);
}
} // namespace

class AlertDialogKind : public testing::TestWithParam<KindCase>
{
};

TEST_P(AlertDialogKind, ShowsTheButtonsOfItsKind)
{
    AlertDialogComponent dialog(GetParam().kind, "Something happened.");
    EXPECT_EQ(dialog.getWidth(), 420);
    // The first button's y is taken as the common top, so every visible button is checked to sit
    // on one row without fixing that row's height here.
    const auto top = dialog.getFirstButton().getY();
    expectButton(dialog.getFirstButton(), GetParam().firstKey, GetParam().firstX, top);
    expectButton(dialog.getSecondButton(), GetParam().secondKey, GetParam().secondX, top);
    expectButton(dialog.getThirdButton(), GetParam().thirdKey, GetParam().thirdX, top);
}

// On the 420-pixel dialog, OK alone sits at 312; kind 1 adds Cancel at 208 to its left; kind 2
// spreads Yes, No and Cancel at 16, 120 and 312.
INSTANTIATE_TEST_SUITE_P(Kinds, AlertDialogKind,
                         testing::Values(KindCase{0, "CommonOK", nullptr, nullptr, 312, 0, 0},
                                         KindCase{1, "CommonOK", nullptr, "CommonCancel", 312, 0, 208},
                                         KindCase{2, "CommonYes", "CommonNo", "CommonCancel", 16, 120, 312},
                                         // Any other kind is a plain message.
                                         KindCase{7, "CommonOK", nullptr, nullptr, 312, 0, 0}));

TEST(AlertDialogComponent, ShowsTheMessageReadOnlyOnTheWhitePage)
{
    AlertDialogComponent dialog(0, "Could not read the file.");
    auto& editor = dialog.getMessageEditor();
    EXPECT_EQ(editor.getText(), "Could not read the file.");
    EXPECT_TRUE(editor.isReadOnly());
    EXPECT_TRUE(editor.isMultiLine());
    EXPECT_FALSE(editor.isCaretVisible());
    EXPECT_FALSE(editor.isPopupMenuEnabled());
    EXPECT_EQ(editor.getName(), "new text editor");
    // The editor spans x 16 to 400, leaving 16 pixels on the left and 20 on the right of the
    // 420-pixel dialog.
    EXPECT_EQ(editor.getBounds(), juce::Rectangle<int>(16, 16, 384, 56));
}

TEST(AlertDialogComponent, GrowsWithTheMessageAndKeepsTheButtons25PixelsBelowIt)
{
    AlertDialogComponent oneLine(0, "One line.");
    AlertDialogComponent threeLines(0, "First line.\nSecond line.\nThird line.");
    AlertDialogComponent sixLines(1, "1\n2\n3\n4\n5\n6");

    EXPECT_GT(threeLines.getHeight(), oneLine.getHeight());
    for (auto* dialog : {&oneLine, &threeLines, &sixLines})
    {
        const auto textHeight = dialog->getMessageEditor().getTextHeight();
        // Height is 16 + text + 65 and the buttons start 25 below the text: for 20 pixels of text
        // the dialog is 101 high, the buttons at y 61, ending 16 above the bottom.
        EXPECT_EQ(dialog->getHeight(), 16 + textHeight + 24 + 41);
        EXPECT_EQ(dialog->getFirstButton().getY(), 16 + textHeight + 25);
        // No line of the message is cut off at the bottom.
        EXPECT_GE(dialog->getMessageEditor().getHeight(), textHeight);
    }
}

TEST(AlertDialogComponent, TakesGivenButtonTextsInsteadOfTheDefaults)
{
    AlertDialogComponent dialog(2, "Save?", "Save", "Discard", "Back");
    EXPECT_EQ(dialog.getFirstButton().getButtonText(), "Save");
    EXPECT_EQ(dialog.getSecondButton().getButtonText(), "Discard");
    EXPECT_EQ(dialog.getThirdButton().getButtonText(), "Back");
}

namespace
{
// A pressed button, or "close" for none, with the result the show function should return.
struct AnswerCase
{
    const char* pressed; // "first", "second", "third" or "close"
    int result;
};

std::ostream& operator<<(std::ostream& stream, const AnswerCase& c)
{
    return stream << c.pressed;
}

// "close" matches no branch, so no button is pressed and the callback returns without an answer.
void press(juce::Component& content, const juce::String& which)
{
    auto& alert = asAlert(content);
    if (which == "first")
        ScriptedDialogPresenter::click(alert.getFirstButton());
    else if (which == "second")
        ScriptedDialogPresenter::click(alert.getSecondButton());
    else if (which == "third")
        ScriptedDialogPresenter::click(alert.getThirdButton());
}
} // namespace

class AlertDialogAnswer : public testing::TestWithParam<AnswerCase>
{
};

TEST_P(AlertDialogAnswer, YesNoCancelEndsWithTheResultOfThePressedButton)
{
    // GetParam is static in gtest, so the capture-free lambda can still read the row.
    ScriptedDialogPresenter presenter([](juce::Component& content) { press(content, GetParam().pressed); });
    EXPECT_EQ(AlertDialog::showYesNoCancel("Question", "Save the changes?"), GetParam().result);
    EXPECT_EQ(presenter.getLastTitle(), "Question");
    EXPECT_EQ(presenter.wasEndedByAnswer(), juce::String(GetParam().pressed) != "close");
}

// Yes gives 1, No 2, Cancel 0, and closing without a button also gives 0, the same as Cancel.
INSTANTIATE_TEST_SUITE_P(Buttons, AlertDialogAnswer,
                         testing::Values(AnswerCase{"first", 1}, AnswerCase{"second", 2},
                                         AnswerCase{"third", 0}, AnswerCase{"close", 0}));

class OkCancelAnswer : public testing::TestWithParam<AnswerCase>
{
};

TEST_P(OkCancelAnswer, IsTrueOnlyForOk)
{
    ScriptedDialogPresenter presenter([](juce::Component& content) { press(content, GetParam().pressed); });
    // showOkCancel returns a bool: true only for the first button, result 1; the third button and
    // closing both give false.
    EXPECT_EQ(AlertDialog::showOkCancel("Driver", "Continue?"), GetParam().result == 1);
    EXPECT_EQ(presenter.wasEndedByAnswer(), juce::String(GetParam().pressed) != "close");
}

INSTANTIATE_TEST_SUITE_P(Buttons, OkCancelAnswer,
                         testing::Values(AnswerCase{"first", 1}, AnswerCase{"third", 0},
                                         AnswerCase{"close", 0}));

TEST(AlertDialog, ShowsAMessageWithTheCallersTitleAndText)
{
    juce::String shownMessage;
    ScriptedDialogPresenter presenter(
        [&](juce::Component& content)
        {
            shownMessage = asAlert(content).getMessageEditor().getText();
            // Kind 0 is the single-OK kind of the first row of the kind table.
            EXPECT_EQ(asAlert(content).getKind(), 0);
            ScriptedDialogPresenter::click(asAlert(content).getFirstButton());
        });
    AlertDialog::showMessage(localizedText("CommonErrorDialogTitle"), "The file is broken.");
    EXPECT_EQ(presenter.getShowCount(), 1);
    EXPECT_EQ(presenter.getLastTitle(), localizedText("CommonErrorDialogTitle"));
    EXPECT_EQ(shownMessage, "The file is broken.");
}

TEST(AlertDialog, ShowsNothingWhileAnotherDialogIsShowing)
{
    ScriptedDialogPresenter presenter([](juce::Component& content)
                                      { ScriptedDialogPresenter::click(asAlert(content).getFirstButton()); });
    ui::ModalDialogScope otherDialog;
    // Each show function returns its negative answer, false or 0, without showing anything while
    // the scope marks a dialog as open.
    EXPECT_FALSE(AlertDialog::showOkCancel("Driver", "Continue?"));
    EXPECT_EQ(AlertDialog::showYesNoCancel("Question", "Save?"), 0);
    AlertDialog::showMessage("Error", "Broken.");
    EXPECT_EQ(presenter.getShowCount(), 0);
}

TEST(AlertDialog, AnErrorOfAnActionInsideAnOpenDialogIsShownAboveIt)
{
    ScriptedDialogPresenter presenter([](juce::Component& content)
                                      { ScriptedDialogPresenter::click(asAlert(content).getFirstButton()); });
    {
        ui::ModalDialogScope importDialog;
        // Unlike showMessage, this variant shows even inside an open dialog's scope, and the outer
        // dialog still counts as showing after it returns.
        AlertDialog::showMessageOverDialog("Error", "Broken.");
        // A temporary scope serves only to read the shared state; a temporary created with no
        // dialog open reports false, as the checks after the scope and after showMessage expect.
        EXPECT_TRUE(ui::ModalDialogScope().isDialogAlreadyShowing());
    }
    EXPECT_EQ(presenter.getShowCount(), 1);
    EXPECT_FALSE(ui::ModalDialogScope().isDialogAlreadyShowing());
}

TEST(AlertDialog, MarksADialogAsShowingWhileItIsOpen)
{
    bool showingMeanwhile = false;
    ScriptedDialogPresenter presenter(
        [&](juce::Component& content)
        {
            // Read inside the callback, that is, while the dialog is up.
            showingMeanwhile = ui::ModalDialogScope().isDialogAlreadyShowing();
            ScriptedDialogPresenter::click(asAlert(content).getFirstButton());
        });
    AlertDialog::showMessage("Error", "Broken.");
    EXPECT_TRUE(showingMeanwhile);
    EXPECT_FALSE(ui::ModalDialogScope().isDialogAlreadyShowing());
}

TEST(AlertDialogComponent, WritesTheMessageDarkOnTheWhitePage)
{
    AlertDialogComponent dialog(0, "WWWWWWWWWWWWWWWW");
    const auto snapshot = dialog.createComponentSnapshot(dialog.getLocalBounds());
    int darkPixels = 0;
    // Counts pixels darker than brightness 0.3 over the message area, x 16 to 399 and the text
    // height down; a row of W glyphs gives well over 50 unless the text is drawn light or not at
    // all.
    for (int x = 16; x < 400; ++x)
        for (int y = 16; y < 16 + dialog.getMessageEditor().getTextHeight(); ++y)
            darkPixels += snapshot.getPixelAt(x, y).getBrightness() < 0.3f ? 1 : 0;
    EXPECT_GT(darkPixels, 50);
}
