#pragma once

#include "app/p40716/CurrentProgramDataObserver.h"
#include "data/ListenerHolder.h"
#include "data/Singleton.h"
#include "data/p40716/ProgramData.h"

#include <juce_events/juce_events.h>

namespace p40716_data
{
// Which program, of the library or of a preset, is the current one that the header, the
// information pane and the device's edit buffer follow. It keeps indexes only, so a reloaded
// preset list or an edited library is always read fresh. It lives in the application layer
// because it follows the undo manager and the program list selection.
class CurrentProgramData : public Singleton<CurrentProgramData>,
                           public ListenerHolder<CurrentProgramDataObserver>,
                           public juce::AsyncUpdater,
                           public juce::DeletedAtShutdown,
                           public juce::ChangeListener
{
public:
    enum Source
    {
        none = 0,
        libraryProgram = 1,
        presetProgram = 2
    };

    ~CurrentProgramData() override;

    // The current program, or the initial program when there is none or its indexes no longer
    // name a program.
    const ProgramData& getCurrentProgram() const;
    bool hasCurrentProgram() const { return source != none; }
    int getSource() const { return source; }
    int getPresetIndex() const { return presetIndex; }
    int getProgramIndex() const { return programIndex; }

    void selectLibraryProgram(int index);
    // Also clears the program list selection: a preset program is not a library program.
    void selectPresetProgram(int newPresetIndex, int newProgramIndex);
    void clearCurrentProgram();

    // Lets the views reread a library program after it may have changed.
    void refreshIfLibraryProgram();

    void handleAsyncUpdate() override;
    void changeListenerCallback(juce::ChangeBroadcaster* broadcaster) override;

private:
    friend class Singleton<CurrentProgramData>;
    CurrentProgramData();

    void currentChanged();

    int source = none;
    int presetIndex = -1;
    int programIndex = -1;
};
} // namespace p40716_data
