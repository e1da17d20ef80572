/*
 * Tests the tuning editor's Slider as a value box. Parameterised cases check how each kind of box
 * turns values into text and typed text into values. A fixture that is also the slider's own
 * listener checks the wheel, vertical drags and typing. The fixture counts value changes, drag
 * starts and drag ends, and records the value and the press value at each drag end. Each test can
 * then check that an edit reports itself as one finished drag from the value at the press.
 */
#include "ui/p40716/tuningeditor/TuningEditorSlider.h"
#include "TuningEditorTesting.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

// The tuning editor's value box: its texts, and how the mouse, the wheel and typing change it.
namespace
{
using ::TuningEditor::Slider;

// The box kind chooses the slider style and the relative-note flag in ValueBoxText.
enum class Box
{
    cents,        // a number box
    absoluteNote, // a note box of a user scale
    relativeNote  // a note box of a user octave
};

struct TextCase
{
    Box box;
    bool typed; // true: the text is typed and read as the value; false: the value is shown as the text
    const char* text;
    double value;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    // Indexed by the Box value, so its order must match the order of the enum.
    static const char* const boxes[] = {"cents", "absolute", "relative"};
    *os << boxes[static_cast<int>(c.box)] << (c.typed ? " reads \"" : " shows \"") << c.text << "\" for "
        << c.value;
}

class ValueBoxText : public testing::TestWithParam<TextCase>
{
protected:
    ValueBoxText()
    {
        const auto box = GetParam().box;
        // Cents boxes are plain vertical sliders; both note kinds are vertical bars, and only the
        // relative kind sets the relative flag.
        slider.setSliderStyle(box == Box::cents ? Slider::LinearVertical : Slider::LinearBarVertical);
        slider.setRelativeNote(box == Box::relativeNote);
    }

    Slider slider;
};

TEST_P(ValueBoxText, ConvertsBetweenValueAndText)
{
    const auto& c = GetParam();
    // Typed cases check parsing and shown cases check formatting; an exact double comparison works
    // because every value read here is whole.
    if (c.typed)
    {
        EXPECT_EQ(slider.getValueFromText(c.text), c.value);
    }
    else
    {
        EXPECT_EQ(slider.getTextFromValue(c.value), c.text);
    }
}

// These name the typed field, so each case below reads as shows or reads.
constexpr bool shows = false;
constexpr bool reads = true;

// Worked numbers: note numbers count C -1 as 0, so c4 is 60 and a#0 is 21 + 1 = 22, and shown
// values outside 0...127 clamp (300 shows G 9, -7 shows C -1). Relative names add 12 for "+" and
// subtract 12 for "-": -a is 9 - 12 = -3 and +b is 11 + 12 = 23. Relative values shown clamp to
// -12...23, so 40 shows +B and -30 shows -C. Cents round to the nearest whole, so 12.6 shows 13
// and -0.4 shows 0.
INSTANTIATE_TEST_SUITE_P(
    TuningEditorText, ValueBoxText,
    testing::Values(
        // Cents: rounded, no plus sign; typed text trimmed, plus signs dropped, leading number read.
        TextCase{Box::cents, shows, "-50", -50}, TextCase{Box::cents, shows, "49", 49},
        TextCase{Box::cents, shows, "0", 0}, TextCase{Box::cents, shows, "13", 12.6},
        TextCase{Box::cents, shows, "0", -0.4}, TextCase{Box::cents, reads, " +12 ", 12},
        TextCase{Box::cents, reads, "++5", 5}, TextCase{Box::cents, reads, "-12", -12},
        TextCase{Box::cents, reads, "7 cents", 7}, TextCase{Box::cents, reads, "abc", 0},
        // Absolute note names: name and octave number.
        TextCase{Box::absoluteNote, shows, "C 4", 60}, TextCase{Box::absoluteNote, shows, "C#4", 61},
        TextCase{Box::absoluteNote, shows, "C -1", 0}, TextCase{Box::absoluteNote, shows, "G 9", 127},
        TextCase{Box::absoluteNote, shows, "E 4", 64}, TextCase{Box::absoluteNote, shows, "B -1", 11},
        TextCase{Box::absoluteNote, shows, "G 9", 300}, TextCase{Box::absoluteNote, shows, "C -1", -7},
        TextCase{Box::absoluteNote, reads, "g#9", 127}, TextCase{Box::absoluteNote, reads, "G9", 127},
        TextCase{Box::absoluteNote, reads, "c4", 60}, TextCase{Box::absoluteNote, reads, "C#4", 61},
        TextCase{Box::absoluteNote, reads, "C -1", 0}, TextCase{Box::absoluteNote, reads, "b-1", 11},
        TextCase{Box::absoluteNote, reads, "E#4", 64}, TextCase{Box::absoluteNote, reads, "a#0", 22},
        TextCase{Box::absoluteNote, reads, "c-2", 0}, TextCase{Box::absoluteNote, reads, "+-c1", 24},
        TextCase{Box::absoluteNote, reads, "42", 0}, TextCase{Box::absoluteNote, reads, "", 0},
        // Relative note names: a space, "-" or "+" before the name.
        TextCase{Box::relativeNote, shows, " C ", 0}, TextCase{Box::relativeNote, shows, "-B ", -1},
        TextCase{Box::relativeNote, shows, "+C ", 12}, TextCase{Box::relativeNote, shows, "+C#", 13},
        TextCase{Box::relativeNote, shows, " B ", 11}, TextCase{Box::relativeNote, shows, "-C ", -12},
        TextCase{Box::relativeNote, shows, "+B ", 23}, TextCase{Box::relativeNote, shows, "+B ", 40},
        TextCase{Box::relativeNote, shows, "-C ", -30}, TextCase{Box::relativeNote, reads, "-a", -3},
        TextCase{Box::relativeNote, reads, "+C#", 13}, TextCase{Box::relativeNote, reads, " C ", 0},
        TextCase{Box::relativeNote, reads, "-B ", -1}, TextCase{Box::relativeNote, reads, "-c", -12},
        TextCase{Box::relativeNote, reads, "+b", 23}, TextCase{Box::relativeNote, reads, "f#", 6},
        TextCase{Box::relativeNote, reads, "+-d", 14}, TextCase{Box::relativeNote, reads, "-", 0}));

// A note box of a user scale with its own listener, as the editor sets it up.
class ValueBox : public testing::Test, public Slider::Listener
{
protected:
    ValueBox()
    {
        box.setSliderStyle(Slider::LinearBarVertical);
        // The range is 0 to 127 in steps of 1, so every change lands on a whole note number.
        box.setRange(0.0, 127.0, 1.0);
        box.setTextBoxStyle(Slider::TextBoxAbove, false, 80, 20);
        // Without snapping, a press leaves the value where it was and a drag moves it relative to
        // that value.
        box.setSliderSnapsToMousePosition(false);
        box.setBounds(0, 0, 38, 18);
        // dontSendNotification keeps the starting value out of the change count.
        box.setValue(60.0, juce::dontSendNotification);
        box.addListener(this);
    }
    ~ValueBox() override { box.removeListener(this); }

    void sliderValueChanged(Slider*) override { ++changes; }
    void sliderDragStarted(Slider*) override { ++starts; }
    // Capturing both values at the drag end lets tests compare the press value with the final
    // value of that same edit.
    void sliderDragEnded(Slider* slider) override
    {
        ++ends;
        valueAtEnd = slider->getValue();
        pressValueAtEnd = slider->getValueAtLastPress();
    }

    Slider box;
    int changes = 0;
    int starts = 0;
    int ends = 0;
    // -1 means no drag end has been seen yet, because no value of this box is negative.
    double valueAtEnd = -1.0;
    double pressValueAtEnd = -1.0;
};

class WheelEvent : public ValueBox, public testing::WithParamInterface<float>
{
};

TEST_P(WheelEvent, MovesExactlyOneIntervalAndEndsAsADrag)
{
    testsupport::turnWheel(box, GetParam());

    // Any wheel amount, from 0.02 to 4, moves exactly one step of 1 in its direction.
    const double expected = GetParam() > 0.0f ? 61.0 : 59.0;
    EXPECT_EQ(box.getValue(), expected);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(valueAtEnd, expected);
    // The wheel turn reports as a drag from 60, the value before the turn.
    EXPECT_EQ(pressValueAtEnd, 60.0);
}

// Tiny, medium and large turns in both directions show that the step does not scale with the
// amount.
INSTANTIATE_TEST_SUITE_P(TuningEditorSlider, WheelEvent, testing::Values(0.02f, 0.5f, 3.0f, -0.02f, -4.0f));

TEST_F(ValueBox, AVerticalDragMovesTheValueFromWhereItWasAtThePress)
{
    // 250 pixels for the whole range of 127: 20 pixels up is 10 steps.
    testsupport::dragVertically(box, {-6.0f, -20.0f});

    // Offsets count from the press, so only the last one, 20 pixels up, matters: 20 × 127 / 250 ≈
    // 10.2, snapped to the interval of 1, gives 60 + 10 = 70.
    EXPECT_EQ(box.getValue(), 70.0);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(pressValueAtEnd, 60.0);
    EXPECT_EQ(box.getValueAtLastPress(), 60.0);
}

TEST_F(ValueBox, WithoutInteractionTheMouseAndTheWheelDoNothing)
{
    box.setInteractionEnabled(false);

    testsupport::dragVertically(box, {-40.0f});
    testsupport::turnWheel(box, 1.0f);

    EXPECT_EQ(box.getValue(), 60.0);
    // Summing the counts checks that no listener callback fired at all.
    EXPECT_EQ(changes + starts + ends, 0);
}

TEST_F(ValueBox, ATypedNewValueEndsAsADragAndTheSameValueDoesNot)
{
    // "C 4" is 60, the current value, so typing it produces no drag end.
    testsupport::typeInto(box, "C 4");
    EXPECT_EQ(ends, 0);

    testsupport::typeInto(box, "g#9");
    EXPECT_EQ(box.getValue(), 127.0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(pressValueAtEnd, 60.0);
    // The typed "g#9" is shown back in the box's own form, "G 9".
    EXPECT_EQ(testsupport::shownText(box), "G 9");
}

TEST_F(ValueBox, TheTextBoxCoversTheBoxRightJustifiedAndFollowsTheRelativeFlag)
{
    // The slider's text box is its first child, a Label.
    auto* label = dynamic_cast<juce::Label*>(box.getChildComponent(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getJustificationType(), juce::Justification::centredRight);

    // A new style can rebuild the text box, so the label is fetched again afterwards.
    box.setSliderStyle(Slider::LinearVertical);
    box.setBounds(0, 0, 32, 18);
    label = dynamic_cast<juce::Label*>(box.getChildComponent(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getBounds(), box.getLocalBounds()) << "a number box is all text box";
    EXPECT_EQ(label->getJustificationType(), juce::Justification::centredRight);

    box.setSliderStyle(Slider::LinearBarVertical);
    box.setRange(-12.0, 23.0, 1.0);
    box.setValue(13.0, juce::dontSendNotification);
    box.setRelativeNote(true);
    // 13 in a relative box is C# one octave up, shown as +C#; setting the flag after the value
    // still updates the shown text.
    EXPECT_EQ(testsupport::shownText(box), "+C#");
}
} // namespace
