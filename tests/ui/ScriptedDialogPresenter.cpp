#include "ScriptedDialogPresenter.h"

#include "support/MessagePump.h"

#include <memory>

namespace testsupport
{
namespace
{
// The callback normally arrives within one turn; the bound only stops a broken test from hanging.
constexpr int maxPumpTurns = 50;
} // namespace

ScriptedDialogPresenter::ScriptedDialogPresenter(Answer answerToGive) : answer(std::move(answerToGive))
{
    ui::ModalDialogPresenter::install(this);
}

ScriptedDialogPresenter::~ScriptedDialogPresenter()
{
    ui::ModalDialogPresenter::install(nullptr);
}

int ScriptedDialogPresenter::present(juce::Component& content, const juce::String& title)
{
    ++showCount;
    lastTitle = title;

    juce::DialogWindow window(title, juce::Colours::white, true, true);
    window.setContentNonOwned(&content, true);
    window.setVisible(true);

    auto result = std::make_shared<int>(-1);
    window.enterModalState(
        false, juce::ModalCallbackFunction::create([result](int value) { *result = value; }), false);
    answer(content);
    // One turn delivers the modal manager's callback for a dialog the answer ended.
    pumpMessages(5);
    endedByAnswer = *result >= 0;
    if (!endedByAnswer)
        window.exitModalState(0);
    for (int turn = 0; turn < maxPumpTurns && *result < 0; ++turn)
        pumpMessages(5);
    window.clearContentComponent();
    return *result;
}

void ScriptedDialogPresenter::click(juce::Button& button)
{
    button.triggerClick();
    pumpMessages(5);
}
} // namespace testsupport
