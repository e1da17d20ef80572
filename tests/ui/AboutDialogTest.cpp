/*
 * Tests the about dialog's size, labels and picture, that a click on the picture closes it, and
 * that it is not shown while another dialog is open. Dialogs go through a scripted presenter: its
 * callback receives the shown content and acts on it in place of a user, and the test then reads
 * the presenter's show count, last title and whether the dialog ended by an answer.
 */
#include "ScriptedDialogPresenter.h"
#include "app/ApplicationInfo.h"
#include "app/text/LocalizedText.h"
#include "app/uistate/ModalDialogScope.h"
#include "ui/p40716/dialog/AboutComponent.h"

#include <gtest/gtest.h>

using testsupport::ScriptedDialogPresenter;

TEST(AboutComponent, ShowsTheVersionAndCopyrightOverThePicture)
{
    AboutComponent about;
    EXPECT_EQ(about.getWidth(), 600);
    EXPECT_EQ(about.getHeight(), 400);
    EXPECT_EQ(about.getVersionLabel().getText(), juce::String("version: ") + application::applicationVersion);
    EXPECT_EQ(about.getVersionLabel().getBounds(), juce::Rectangle<int>(344, 368, 246, 24));
    EXPECT_EQ(about.getCopyrightLabel().getText(), AboutComponent::copyrightLine);
    EXPECT_EQ(about.getCopyrightLabel().getBounds(), juce::Rectangle<int>(16, 368, 280, 24));

    // The picture covers the page: nothing of the white fill shows in its middle.
    const auto snapshot = about.createComponentSnapshot(about.getLocalBounds());
    // The point 300, 200 is the centre of the 600 by 400 page.
    EXPECT_NE(snapshot.getPixelAt(300, 200), juce::Colours::white);
}

TEST(AboutComponent, AClickOnThePictureClosesIt)
{
    ScriptedDialogPresenter presenter(
        [](juce::Component& content)
        {
            auto& about = dynamic_cast<AboutComponent&>(content);
            // A left-button press at the page's centre with the component itself as source and
            // target, so mouseDown sees what a real click would deliver.
            const auto click = juce::MouseEvent(
                juce::Desktop::getInstance().getMainMouseSource(), {300.0f, 200.0f},
                juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &about, &about,
                juce::Time::getCurrentTime(), {300.0f, 200.0f}, juce::Time::getCurrentTime(), 1, false);
            about.mouseDown(click);
        });
    AboutComponent::showDialog();
    EXPECT_EQ(presenter.getShowCount(), 1);
    EXPECT_TRUE(presenter.wasEndedByAnswer());
    EXPECT_EQ(presenter.getLastTitle(), localizedText("AboutDialogTitle"));
}

TEST(AboutComponent, IsNotShownWhileAnotherDialogIsShowing)
{
    ScriptedDialogPresenter presenter([](juce::Component&) {});
    // While this scope lives a dialog counts as showing, so showDialog must return without
    // reaching the presenter.
    ui::ModalDialogScope otherDialog;
    AboutComponent::showDialog();
    EXPECT_EQ(presenter.getShowCount(), 0);
}
