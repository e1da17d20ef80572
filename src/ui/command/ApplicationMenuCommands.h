#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace p40716_menu
{
// The command target of all 39 numbered commands: describes them to the command manager
// (texts, categories, shortcuts, enabled state) and carries them out. Nothing runs while a
// modal dialog is open.
class ApplicationMenuCommands : public juce::ApplicationCommandTarget
{
public:
    // The running application, the last target of the chain.
    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands(juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo(juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform(const InvocationInfo& info) override;

private:
    void run(int commandID);
};
} // namespace p40716_menu
