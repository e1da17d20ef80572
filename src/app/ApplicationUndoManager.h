#pragma once

#include "data/Singleton.h"

#include <juce_data_structures/juce_data_structures.h>

namespace application
{
// The one undo manager of the library. Every library edit is performed through it inside a
// named transaction; its change broadcast tells the views about every perform, undo and redo.
class ApplicationUndoManager : public juce::UndoManager,
                               public Singleton<ApplicationUndoManager>,
                               public juce::DeletedAtShutdown
{
public:
    static constexpr int maxStoredUnits = 2000000;
    static constexpr int minTransactionsKept = 20;

    ~ApplicationUndoManager() override;

    // Listeners register while the manager exists but may be deleted after it at shutdown
    // (a listener that creates the manager in its own constructor is registered for deletion
    // first and so deleted last); they leave through this, which does nothing once the
    // manager is gone.
    static void removeListenerIfAlive(juce::ChangeListener* listener);

private:
    friend class Singleton<ApplicationUndoManager>;
    ApplicationUndoManager();

    static inline bool alive = false;
};
} // namespace application
