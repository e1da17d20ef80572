/*
 * Keeps a list of listener pointers, which it does not own, and passes a cell's presses, releases
 * and drags to each listener in the order they were added.
 */
#include "ui/programlist/ProgramListItemMouseListener.h"

#include <algorithm>

void ProgramListItemMouseListenerHolder::addItemMouseListener(ProgramListItemMouseListener* listener)
{
    // Removing first keeps one entry per listener; adding a listener again moves it to the end.
    removeItemMouseListener(listener);
    itemMouseListeners.push_back(listener);
}

void ProgramListItemMouseListenerHolder::removeItemMouseListener(ProgramListItemMouseListener* listener)
{
    itemMouseListeners.erase(std::remove(itemMouseListeners.begin(), itemMouseListeners.end(), listener),
                             itemMouseListeners.end());
}

void ProgramListItemMouseListenerHolder::notifyMouseDown(juce::Component& item, const juce::MouseEvent& event)
{
    // Iterating over a copy lets a listener add or remove listeners during the call; a listener
    // removed meanwhile still gets this event.
    for (auto* listener : std::vector<ProgramListItemMouseListener*>(itemMouseListeners))
        listener->itemMouseDown(item, event);
}

void ProgramListItemMouseListenerHolder::notifyMouseUp(juce::Component& item, const juce::MouseEvent& event)
{
    for (auto* listener : std::vector<ProgramListItemMouseListener*>(itemMouseListeners))
        listener->itemMouseUp(item, event);
}

void ProgramListItemMouseListenerHolder::notifyMouseDrag(juce::Component& item, const juce::MouseEvent& event)
{
    for (auto* listener : std::vector<ProgramListItemMouseListener*>(itemMouseListeners))
        listener->itemMouseDrag(item, event);
}
