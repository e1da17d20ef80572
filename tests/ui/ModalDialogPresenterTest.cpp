/*
 * Runs real modal dialogs through ModalDialogPresenter::show and ends each one from a callback
 * posted with callAsync. The tests check the value returned for the first button, the Escape key
 * and the close button, and read the window's title, colour and resizability while the dialog is
 * up.
 */
#include "ui/dialog/ModalDialogPresenter.h"
#include "ui/dialog/AlertDialogComponent.h"

#include <gtest/gtest.h>

// These run the program's own presenter: the framework's modal dialog window and its modal
// loop. The answer is posted before the loop starts and runs inside it.
namespace
{
// Finds the dialog window the presenter put the content into; null while the content has no such
// ancestor.
juce::DialogWindow* windowAround(juce::Component& content)
{
    return content.findParentComponentOfClass<juce::DialogWindow>();
}
} // namespace

TEST(ModalDialogPresenter, RunsAWhiteFixedSizeDialogWindowUntilAButtonEndsIt)
{
    AlertDialogComponent content(AlertDialogComponent::okCancel, "Continue?");
    // The defaults, an empty title, a default colour and resizable set to true, all fail the
    // checks below if the callback never finds the window.
    juce::String title;
    juce::Colour background;
    bool resizable = true;
    juce::MessageManager::callAsync(
        [&]
        {
            auto* window = windowAround(content);
            if (window == nullptr)
                return;
            title = window->getName();
            background = window->getBackgroundColour();
            resizable = window->isResizable();
            content.getFirstButton().triggerClick();
        });
    // The first button of an okCancel dialog ends it with 1.
    EXPECT_EQ(ui::ModalDialogPresenter::show(content, "Driver"), 1);
    EXPECT_EQ(title, "Driver");
    EXPECT_EQ(background, juce::Colours::white);
    EXPECT_FALSE(resizable);
    // The content stays the caller's and leaves the window.
    EXPECT_EQ(content.getParentComponent(), nullptr);
}

TEST(ModalDialogPresenter, EscapeEndsTheDialogWithZero)
{
    AlertDialogComponent content(AlertDialogComponent::okCancel, "Continue?");
    juce::MessageManager::callAsync(
        [&]
        {
            if (auto* window = windowAround(content))
                window->escapeKeyPressed();
        });
    // Escape ends the dialog with 0, the same value as the close button and unlike the first
    // button.
    EXPECT_EQ(ui::ModalDialogPresenter::show(content, "Driver"), 0);
}

TEST(ModalDialogPresenter, TheCloseButtonEndsTheDialogWithZero)
{
    AlertDialogComponent content(AlertDialogComponent::yesNoCancel, "Save?");
    juce::MessageManager::callAsync(
        [&]
        {
            if (auto* window = windowAround(content))
                window->closeButtonPressed();
        });
    EXPECT_EQ(ui::ModalDialogPresenter::show(content, "Question"), 0);
}
