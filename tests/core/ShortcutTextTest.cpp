/*
 * Checks that shortcut descriptions in the framework's form, lowercase words joined by " + ", come
 * out as desktop menus show them: each word capitalised, joined by "+", with alternatives kept
 * after ", ".
 */
#include "app/text/ShortcutText.h"

#include <gtest/gtest.h>

namespace
{
struct ShortcutCase
{
    const char* label;
    const char* framework;
    const char* shown;
};

class ShortcutTexts : public testing::TestWithParam<ShortcutCase>
{
};

TEST_P(ShortcutTexts, AreWrittenAsDesktopProgramsWriteThem)
{
    EXPECT_EQ(application::shortcutText(GetParam().framework), juce::String(GetParam().shown));
}

// The plus and comma rows check that a key equal to a separator character is kept as the key. The
// labels become the test names, so each label must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutTexts,
    testing::Values(ShortcutCase{"OneModifier", "ctrl + Z", "Ctrl+Z"},
                    ShortcutCase{"TwoModifiers", "ctrl + shift + S", "Ctrl+Shift+S"},
                    ShortcutCase{"Alternatives", "ctrl + shift + Z, ctrl + Y", "Ctrl+Shift+Z, Ctrl+Y"},
                    ShortcutCase{"NamedKey", "delete", "Delete"},
                    ShortcutCase{"KeyOfTwoWords", "alt + cursor up", "Alt+Cursor Up"},
                    ShortcutCase{"FunctionKey", "F2", "F2"}, ShortcutCase{"PlusKey", "ctrl + +", "Ctrl++"},
                    ShortcutCase{"CommaKey", "ctrl + ,", "Ctrl+,"},
                    ShortcutCase{"MacSymbols", "\xe2\x8c\x98Z", "\xe2\x8c\x98Z"},
                    ShortcutCase{"Nothing", "", ""}),
    [](const testing::TestParamInfo<ShortcutCase>& row) { return std::string(row.param.label); });
} // namespace
