#include "TuningDialogTesting.h"

#include "app/p40716/CurrentTuneOctData.h"
#include "app/p40716/CurrentTuneScaleData.h"
#include "app/uistate/EditorPageState.h"
#include "data/p40716/DataCenter.h"
#include "support/ExchangeRig.h"

#include <gtest/gtest.h>

namespace testsupport
{
void pickItem(juce::ComboBox& box, const juce::String& itemText)
{
    for (int i = 0; i < box.getNumItems(); ++i)
        if (box.getItemText(i) == itemText)
        {
            box.setSelectedId(box.getItemId(i), juce::sendNotificationSync);
            return;
        }
    ADD_FAILURE() << "no item " << itemText;
}

juce::StringArray itemTextsInIdOrder(juce::ComboBox& box)
{
    juce::StringArray texts;
    for (int i = 0; i < box.getNumItems(); ++i)
    {
        EXPECT_EQ(box.getItemId(i), i + 1) << box.getItemText(i);
        texts.add(box.getItemText(i));
    }
    return texts;
}

void chooseTuningTarget(int editTarget)
{
    ui::tuningEditorState.editTarget = editTarget;
    if (ui::tuningEditorState.isScaleTarget())
        p40716_data::CurrentTuneScaleData::getInstance()->selectForEditing(
            ui::tuningEditorState.scaleIndex());
    else
        p40716_data::CurrentTuneOctData::getInstance()->selectForEditing(ui::tuningEditorState.octaveIndex());
}

bool isScaleTarget(int editTarget)
{
    ui::TuningEditorState target;
    target.editTarget = editTarget;
    return target.isScaleTarget();
}

juce::MemoryBlock tuningImage(int editTarget)
{
    const auto& library = p40716_data::DataCenter::getInstance()->library();
    return isScaleTarget(editTarget) ? imageOf(library.scale(editTarget - 6))
                                     : imageOf(library.octave(editTarget));
}
} // namespace testsupport
