#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace testsupport
{
// Every visible part under the parent that reaches outside its own parent (and is cut there),
// each as its path of names and its bounds. A scroll view's content is larger than the view by
// design; the view itself is checked.
inline void collectPartsOutside(juce::Component& parent, const juce::String& path, juce::StringArray& outside)
{
    if (dynamic_cast<juce::Viewport*>(&parent) != nullptr)
        return;
    for (auto* child : parent.getChildren())
    {
        if (!child->isVisible() || child->getBounds().isEmpty())
            continue;
        const auto where = path + "/" + (child->getName().isNotEmpty() ? child->getName() : "(unnamed)");
        if (!parent.getLocalBounds().contains(child->getBoundsInParent()))
            outside.add(where + " " + child->getBoundsInParent().toString() + " outside " +
                        parent.getLocalBounds().toString());
        collectPartsOutside(*child, where, outside);
    }
}
} // namespace testsupport
