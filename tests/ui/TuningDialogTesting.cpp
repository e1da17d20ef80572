/*
 * Helpers for tuning dialog tests. They pick combo box items as a user would, list item texts, and
 * set the tuning editor's target in the shared editor state while also selecting the matching
 * octave or scale for editing. They also fetch a target's bytes from the library and check the
 * layout of a dialog with one choice. Failures are reported with non-fatal gtest checks, so a test
 * carries on after them.
 */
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
            // Synchronous notification, so the listeners have run by the time this returns.
            box.setSelectedId(box.getItemId(i), juce::sendNotificationSync);
            return;
        }
    // Non-fatal: the box is left unchanged and the test continues.
    ADD_FAILURE() << "no item " << itemText;
}

juce::StringArray itemTextsInIdOrder(juce::ComboBox& box)
{
    juce::StringArray texts;
    for (int i = 0; i < box.getNumItems(); ++i)
    {
        // Non-fatal; the text is added even when the id is wrong, so the result keeps one entry
        // per item.
        EXPECT_EQ(box.getItemId(i), i + 1) << box.getItemText(i);
        texts.add(box.getItemText(i));
    }
    return texts;
}

void chooseTuningTarget(int editTarget)
{
    // The shared state is set first, because isScaleTarget and the index helpers read it; then the
    // matching data is selected so it agrees with the state.
    ui::tuningEditorState.editTarget = editTarget;
    if (ui::tuningEditorState.isScaleTarget())
        p40716_data::CurrentTuneScaleData::getInstance()->selectForEditing(
            ui::tuningEditorState.scaleIndex());
    else
        p40716_data::CurrentTuneOctData::getInstance()->selectForEditing(ui::tuningEditorState.octaveIndex());
}

bool isScaleTarget(int editTarget)
{
    // A fresh state classifies the target without touching the shared tuningEditorState.
    ui::TuningEditorState target;
    target.editTarget = editTarget;
    return target.isScaleTarget();
}

juce::MemoryBlock tuningImage(int editTarget)
{
    const auto& library = p40716_data::DataCenter::getInstance()->library();
    // Scale targets are numbered after the six octaves, so target 7 reads user scale 1.
    return isScaleTarget(editTarget) ? imageOf(library.scale(editTarget - 6))
                                     : imageOf(library.octave(editTarget));
}

void expectLabelledChoiceLayout(juce::Component& dialog, const juce::Label& label, juce::Component& box,
                                juce::Component& ok, juce::Component& cancel)
{
    constexpr int margin = 16;
    const auto inside = dialog.getLocalBounds().reduced(margin);
    const juce::Component* parts[] = {&label, &box, &ok, &cancel};
    for (const auto* part : parts)
        EXPECT_TRUE(inside.contains(part->getBounds()))
            << part->getName() << " " << part->getBounds().toString() << " not within " << inside.toString();

    // Compares the text's width in the label's font with the width inside the label's border;
    // anything wider would be cut or squeezed.
    const auto textWidth = label.getFont().getStringWidthFloat(label.getText());
    const auto textArea = label.getBorderSize().subtractedFrom(label.getLocalBounds());
    EXPECT_LE(textWidth, static_cast<float>(textArea.getWidth())) << "the label's text is cut or squeezed";
    EXPECT_LE(label.getBottom(), box.getY());
    EXPECT_EQ(box.getX(), inside.getX());
    EXPECT_EQ(box.getRight(), inside.getRight());
    // At least 8 pixels between the box and the buttons.
    EXPECT_GE(ok.getY(), box.getBottom() + 8);
    EXPECT_EQ(ok.getY(), cancel.getY());
    EXPECT_EQ(cancel.getRight(), inside.getRight());
    // OK stands left of Cancel with a gap, so they do not overlap.
    EXPECT_LT(ok.getRight(), cancel.getX());
    EXPECT_EQ(ok.getBottom(), inside.getBottom());
}
} // namespace testsupport
