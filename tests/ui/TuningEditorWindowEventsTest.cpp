#include "TextContrast.h"
#include "TuningEditorFixture.h"
#include "TuningEditorTesting.h"
#include "app/uistate/EditorPageState.h"
#include "support/MessagePump.h"

// The value boxes of the tuning editor as the user meets them: the editor in a window, the
// wheel and the keys delivered through the window to whatever is under the mouse or has the
// keyboard focus (the box's text box, not the box itself).
namespace
{
constexpr int eventKeyCSharp = 1;
constexpr int eventKeyE = 4;
constexpr int keyAsharp = 10;
constexpr int keyB = 11;

juce::CaretComponent* findCaret(juce::Component& component)
{
    for (auto* child : component.getChildren())
    {
        if (auto* caret = dynamic_cast<juce::CaretComponent*>(child))
            return caret;
        if (auto* caret = findCaret(*child))
            return caret;
    }
    return nullptr;
}

class TuningEditorInAWindow : public testsupport::TuningEditorFixture
{
protected:
    void SetUp() override
    {
        TuningEditorFixture::SetUp();
        editor->addToDesktop(0);
        editor->setVisible(true);
        testsupport::pumpMessages();
    }

    ::TuningEditor::Slider& box(bool centBox, int key)
    {
        return centBox ? editor->getCentBox(key) : editor->getNoteBox(key);
    }

    // Entry of key k in the shown section of user scale 1.
    static int entryOf(int key) { return 12 * ui::tuningEditorState.scaleSection + key; }

    static juce::Label* textBoxOf(juce::Slider& slider)
    {
        for (auto* child : slider.getChildren())
            if (auto* label = dynamic_cast<juce::Label*>(child))
                return label;
        return nullptr;
    }

    juce::Image pictureOf(juce::Component& part)
    {
        return editor->createComponentSnapshot(part.getBounds(), true, 1.0f);
    }
};

struct WheelCase
{
    const char* name;
    bool centBox;
    int key;
    float deltaY;
    int step;
};

void PrintTo(const WheelCase& c, std::ostream* os)
{
    *os << c.name;
}

class WheelOverABox : public TuningEditorInAWindow, public testing::WithParamInterface<WheelCase>
{
};

TEST_P(WheelOverABox, StepsItsValueByOneIntervalAsOneUndoStep)
{
    const auto& c = GetParam();
    auto& target = box(c.centBox, c.key);
    const auto before = target.getValue();
    const auto stepsBefore = testsupport::TuningEditorFixture::undoSteps().size();

    testsupport::wheelThroughWindow(target, c.deltaY);

    EXPECT_EQ(target.getValue(), before + c.step);
    const auto pitch = library().scale(0).getDisplayedPitch(entryOf(c.key));
    EXPECT_EQ(c.centBox ? pitch.cents : pitch.note, static_cast<int>(before) + c.step);
    EXPECT_EQ(undoSteps().size(), stepsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(TuningEditor, WheelOverABox,
                         testing::Values(WheelCase{"centsOfEUp", true, eventKeyE, 0.5f, 1},
                                         WheelCase{"centsOfCSharpDown", true, eventKeyCSharp, -0.5f, -1},
                                         WheelCase{"centsOfBUpSlightly", true, keyB, 0.02f, 1},
                                         WheelCase{"noteOfEUp", false, eventKeyE, 0.5f, 1},
                                         WheelCase{"noteOfASharpDown", false, keyAsharp, -3.0f, -1}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

class TypingIntoACentBox : public TuningEditorInAWindow, public testing::WithParamInterface<int>
{
};

// A click opens the box's editor; what is typed shows in the key's text colour over the key
// picture, with a caret that stands out from the key, and Return applies it.
TEST_P(TypingIntoACentBox, ShowsTheTypedCentsWithACaretOverTheKey)
{
    const int key = GetParam();
    auto& target = box(true, key);
    const int middle = target.getHeight() / 2;
    const auto keyColour = pictureOf(target).getPixelAt(3, middle);

    testsupport::clickThroughWindow(target);
    auto* label = textBoxOf(target);
    ASSERT_NE(label, nullptr);
    auto* textEditor = label->getCurrentTextEditor();
    ASSERT_NE(textEditor, nullptr) << "a click opens the editor";
    textEditor->setText({}, false);
    testsupport::typeThroughWindow(*editor, "12");
    ASSERT_EQ(textEditor->getText(), "12") << "the typed keys reach the box's editor";

    const auto picture = pictureOf(target);
    EXPECT_LT(testsupport::contrastRatio(picture.getPixelAt(3, middle), keyColour), 1.5)
        << "the key shows through the editor";
    int inkPixels = 0;
    for (int y = 2; y < picture.getHeight() - 2; ++y)
        for (int x = picture.getWidth() / 2; x < picture.getWidth() - 2; ++x)
            if (testsupport::contrastRatio(picture.getPixelAt(x, y), keyColour) >= 3.0)
                ++inkPixels;
    EXPECT_GE(inkPixels, 10) << "the typed digits stand out from the key";

    // Looked up as the caret paints itself: through its parents.
    auto* caret = findCaret(*textEditor);
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->isVisible());
    EXPECT_GE(testsupport::contrastRatio(
                  caret->findColour(juce::CaretComponent::caretColourId, true).withAlpha(1.0f), keyColour),
              3.0);

    testsupport::typeThroughWindow(*editor, "\n");
    EXPECT_EQ(target.getValue(), 12.0);
    EXPECT_EQ(library().scale(0).getDisplayedPitch(entryOf(key)).cents, 12);
}

INSTANTIATE_TEST_SUITE_P(WhiteAndBlackKeys, TypingIntoACentBox,
                         testing::Values(eventKeyE, keyB, eventKeyCSharp, keyAsharp));
} // namespace
