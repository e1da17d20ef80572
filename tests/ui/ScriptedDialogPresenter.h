#pragma once

#include "ui/dialog/ModalDialogPresenter.h"

#include <functional>

namespace testsupport
{
// Shows dialog contents in a real dialog window entered into the modal state without a
// modal loop, runs the test's answer on the content (assertions, typing, clicking) and
// delivers the messages until the content has ended its dialog. An answer that ends nothing
// counts as closing the window (result 0). Installed while it exists.
class ScriptedDialogPresenter : public ui::ModalDialogPresenter
{
public:
    using Answer = std::function<void(juce::Component& content)>;

    explicit ScriptedDialogPresenter(Answer answerToGive);
    ~ScriptedDialogPresenter() override;

    int present(juce::Component& content, const juce::String& title) override;

    int getShowCount() const { return showCount; }
    const juce::String& getLastTitle() const { return lastTitle; }
    // Whether the last dialog was ended by the answer itself rather than closed afterwards.
    bool wasEndedByAnswer() const { return endedByAnswer; }

    // Clicks a button the way the user does, through the framework's asynchronous click.
    static void click(juce::Button& button);

private:
    Answer answer;
    int showCount = 0;
    juce::String lastTitle;
    bool endedByAnswer = false;
};
} // namespace testsupport
