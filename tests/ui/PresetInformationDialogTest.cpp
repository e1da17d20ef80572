/*
 * Checks the preset information dialog: where its labels, editors and number boxes sit, the values
 * it starts with, and how showDialog copies the fields into a PresetInformation. Modal runs go
 * through a scripted presenter whose script edits the dialog content and may click a button.
 * showDialog returns 1 for OK and 0 for Cancel or closing, and only OK changes the information.
 * Label tests find each label by its exact caption, so a changed caption fails the lookup before
 * the bounds are compared.
 */
#include "ScriptedDialogPresenter.h"
#include "app/text/LocalizedText.h"
#include "ui/p40716/dialog/PresetInformationEditComponent.h"

#include <gtest/gtest.h>

using testsupport::ScriptedDialogPresenter;

namespace
{
PresetInformationEditComponent& asPreset(juce::Component& content)
{
    return dynamic_cast<PresetInformationEditComponent&>(content);
}

// Searches only direct children and returns the first label whose text matches exactly, or nullptr
// when none does.
juce::Label* labelWithText(juce::Component& parent, const juce::String& text)
{
    for (auto* child : parent.getChildren())
        if (auto* label = dynamic_cast<juce::Label*>(child); label != nullptr && label->getText() == text)
            return label;
    return nullptr;
}

// A label's exact caption and the bounds it must have.
struct LabelCase
{
    const char* text;
    juce::Rectangle<int> bounds;
};

// Printed so that failure messages name the label by its caption.
std::ostream& operator<<(std::ostream& stream, const LabelCase& c)
{
    return stream << c.text;
}
} // namespace

class PresetInformationLabel : public testing::TestWithParam<LabelCase>
{
};

TEST_P(PresetInformationLabel, StandsBesideItsField)
{
    PresetInformationEditComponent dialog;
    auto* label = labelWithText(dialog, GetParam().text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getBounds(), GetParam().bounds);
    EXPECT_EQ(label->getName(), "new label");
    EXPECT_FLOAT_EQ(label->getFont().getHeight(), 15.0f);
    EXPECT_FALSE(label->isEditableOnSingleClick() || label->isEditableOnDoubleClick());
}

// Rows step down by 40 pixels from y 24, and the last label is narrower, 96 instead of 120;
// captions must match exactly, spacing included.
INSTANTIATE_TEST_SUITE_P(
    Rows, PresetInformationLabel,
    testing::Values(LabelCase{"data ID", {24, 24, 120, 24}}, LabelCase{"preset name", {24, 64, 120, 24}},
                    LabelCase{"author", {24, 104, 120, 24}}, LabelCase{"date", {24, 144, 120, 24}},
                    LabelCase{"copyright", {24, 184, 120, 24}}, LabelCase{"version", {24, 224, 120, 24}},
                    LabelCase{"Program  1 ~", {24, 264, 96, 24}}));

TEST(PresetInformationEditComponent, StartsEmptyWithBothNumbersAtOne)
{
    PresetInformationEditComponent dialog;
    EXPECT_EQ(dialog.getWidth(), 480);
    EXPECT_EQ(dialog.getHeight(), 360);
    // All five text editors start empty and share the width 288.
    for (auto* editor : {&dialog.getDataIdEditor(), &dialog.getNameEditor(), &dialog.getAuthorEditor(),
                         &dialog.getDateEditor(), &dialog.getCopyrightEditor()})
    {
        EXPECT_TRUE(editor->isEmpty());
        EXPECT_EQ(editor->getWidth(), 288);
    }
    EXPECT_EQ(dialog.getDataIdEditor().getBounds(), juce::Rectangle<int>(152, 24, 288, 24));
    EXPECT_EQ(dialog.getCopyrightEditor().getBounds(), juce::Rectangle<int>(152, 184, 288, 24));

    auto& version = dialog.getVersionBox();
    EXPECT_EQ(version.getSliderStyle(), juce::Slider::IncDecButtons);
    EXPECT_EQ(version.getValue(), 1.0);
    EXPECT_EQ(version.getMaximum(), 1000.0);
    EXPECT_EQ(version.getBounds(), juce::Rectangle<int>(152, 224, 150, 24));
    auto& programs = dialog.getProgramCountBox();
    EXPECT_EQ(programs.getValue(), 1.0);
    EXPECT_EQ(programs.getMaximum(), 100.0);
    EXPECT_EQ(programs.getBounds(), juce::Rectangle<int>(152, 264, 150, 24));
    EXPECT_EQ(dialog.getOkButton().getBounds(), juce::Rectangle<int>(272, 320, 78, 24));
    EXPECT_EQ(dialog.getCancelButton().getBounds(), juce::Rectangle<int>(360, 320, 78, 24));
}

TEST(PresetInformationEditComponent, OkCopiesEveryFieldUnchecked)
{
    ScriptedDialogPresenter presenter(
        [](juce::Component& content)
        {
            auto& dialog = asPreset(content);
            dialog.getNameEditor().setText("Strings", false);
            dialog.getAuthorEditor().setText("K. Ito", false);
            dialog.getDateEditor().setText("2026-12-13", false);
            dialog.getCopyrightEditor().setText("(c) K. Ito", false);
            dialog.getVersionBox().setValue(12.0);
            dialog.getProgramCountBox().setValue(64.0);
            ScriptedDialogPresenter::click(dialog.getOkButton());
        });
    p40716_data::PresetInformation information;
    // Set so the test shows that OK overwrites the prefix as well: it comes back empty rather than
    // kept.
    information.prefix = "kept?";
    EXPECT_EQ(PresetInformationEditComponent::showDialog(information), 1);
    EXPECT_EQ(presenter.getLastTitle(), localizedText("PresetInformationEditTitle"));
    EXPECT_EQ(information.dataID, ""); // an empty data ID is accepted
    EXPECT_EQ(information.name, "Strings");
    EXPECT_EQ(information.author, "K. Ito");
    EXPECT_EQ(information.date, "2026-12-13");
    EXPECT_EQ(information.copyright, "(c) K. Ito");
    EXPECT_EQ(information.version, 12);
    EXPECT_EQ(information.numOfProg, 64);
    EXPECT_EQ(information.prefix, "");
}

TEST(PresetInformationEditComponent, CancelOrClosingGivesZeroAndLeavesTheInformation)
{
    // Runs once with a Cancel click and once where the script returns without clicking, which
    // counts as closing; both passes must return 0 and keep the edited name out of the
    // information.
    for (const bool viaCancel : {true, false})
    {
        // A fresh presenter for each pass, so each pass runs its own script.
        ScriptedDialogPresenter presenter(
            [viaCancel](juce::Component& content)
            {
                asPreset(content).getNameEditor().setText("Strings", false);
                if (viaCancel)
                    ScriptedDialogPresenter::click(asPreset(content).getCancelButton());
            });
        p40716_data::PresetInformation information;
        information.name = "before";
        EXPECT_EQ(PresetInformationEditComponent::showDialog(information), 0);
        EXPECT_EQ(information.name, "before");
    }
}

TEST(PresetInformationEditComponent, ShowsTheNumberBoxValuesDarkOnWhite)
{
    PresetInformationEditComponent dialog;
    auto& version = dialog.getVersionBox();
    // The value text sits in the box's text field at the left.
    const auto snapshot = dialog.createComponentSnapshot(version.getBounds().withWidth(80));
    int darkPixels = 0;
    for (int x = 2; x < snapshot.getWidth() - 2; ++x)
        for (int y = 3; y < snapshot.getHeight() - 3; ++y)
            darkPixels += snapshot.getPixelAt(x, y).getBrightness() < 0.3f ? 1 : 0;
    // More than five pixels darker than 0.3 brightness means the value was drawn in a dark colour.
    EXPECT_GT(darkPixels, 5);
}
