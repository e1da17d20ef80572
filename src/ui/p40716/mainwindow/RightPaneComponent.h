#pragma once

#include "ui/p40716/lookandfeel/ImageResources.h"
#include "ui/p40716/tuningeditor/TuningEditComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The "MICROTUNING" page: the tuning editor over a brushed grey background.
class RightPaneComponent : public juce::Component
{
public:
    RightPaneComponent();

    TuningEditComponent& getTuningEditor() { return tuningEditor; }
    const p40716_ui::EmbeddedPicture& getBackground() const { return background; }

    // Where the tuning editor's parts area goes on a page of this size: scaled to fill it as far
    // as the proportions allow, centred.
    static juce::AffineTransform editorPlacement(int pageWidth, int pageHeight);
    // Below this the editor is not enlarged.
    static constexpr double minimumEnlargement = 1.02;

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    TuningEditComponent tuningEditor;
    p40716_ui::EmbeddedPicture background;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(RightPaneComponent)
};
