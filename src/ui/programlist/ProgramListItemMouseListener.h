#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Single presses, releases and drags on a cell component, which the list turns into row
// selection and row drags instead of acting on the component itself.
class ProgramListItemMouseListener
{
public:
    virtual ~ProgramListItemMouseListener() = default;
    virtual void itemMouseDown(juce::Component& item, const juce::MouseEvent& event) = 0;
    virtual void itemMouseUp(juce::Component& item, const juce::MouseEvent& event) = 0;
    virtual void itemMouseDrag(juce::Component& item, const juce::MouseEvent& event) = 0;
};

class ProgramListItemMouseListenerHolder
{
public:
    virtual ~ProgramListItemMouseListenerHolder() = default;

    // Adding a listener twice keeps one entry.
    void addItemMouseListener(ProgramListItemMouseListener* listener);
    void removeItemMouseListener(ProgramListItemMouseListener* listener);

protected:
    void notifyMouseDown(juce::Component& item, const juce::MouseEvent& event);
    void notifyMouseUp(juce::Component& item, const juce::MouseEvent& event);
    void notifyMouseDrag(juce::Component& item, const juce::MouseEvent& event);

private:
    std::vector<ProgramListItemMouseListener*> itemMouseListeners;
};
