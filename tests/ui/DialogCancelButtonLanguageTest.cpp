/*
 * Checks that the Cancel button of four small editing dialogs follows the framework translations
 * currently installed. Each case holds a factory that builds a new dialog and reads its Cancel
 * button's text. The test installs English and then Japanese and calls the factory after each
 * install, so every dialog is built under the mappings just set. TearDown clears the process-wide
 * mappings so that later tests do not inherit the Japanese ones.
 */
#include "app/p40716/text/FrameworkTranslations.h"
#include "ui/p40716/dialog/PresetInformationEditComponent.h"
#include "ui/p40716/dialog/ProgramNameEditComponent.h"
#include "ui/p40716/tuning/ProgramTuningEditComponent.h"
#include "ui/p40716/tuning/TuningTemplateComponent.h"

#include <functional>
#include <gtest/gtest.h>

// The small dialogs' Cancel button speaks the user's language, as the message boxes' buttons do.
namespace
{
// One dialog under test; name labels the case in output and in the generated test name.
struct CancelCase
{
    const char* name;
    std::function<juce::String()> cancelTextOfANewDialog;
};

// gtest prints a parameter through this in failure messages, showing the case's name instead of
// its raw bytes.
void PrintTo(const CancelCase& c, std::ostream* os)
{
    *os << c.name;
}

template <typename Dialog, typename... Arguments>
std::function<juce::String()> cancelTextOf(Arguments... arguments)
{
    // Arguments are captured by value so the lambda can run long after instantiation, and each
    // call builds a fresh dialog that reads the mappings current at that moment.
    return [=] { return Dialog(arguments...).getCancelButton().getButtonText(); };
}

class CancelButtonLanguage : public testing::TestWithParam<CancelCase>
{
protected:
    // Passing nullptr removes the installed mappings.
    void TearDown() override { juce::LocalisedStrings::setCurrentMappings(nullptr); }
};

TEST_P(CancelButtonLanguage, ReadsCancelInEnglishAndTheJapaneseWordInJapanese)
{
    p40716_application::installFrameworkTranslations(p40716_application::UiLanguage::english);
    EXPECT_EQ(GetParam().cancelTextOfANewDialog(), "Cancel");

    p40716_application::installFrameworkTranslations(p40716_application::UiLanguage::japanese);
    EXPECT_EQ(GetParam().cancelTextOfANewDialog(),
              juce::String::fromUTF8("\xe3\x82\xad\xe3\x83\xa3\xe3\x83\xb3\xe3\x82\xbb\xe3\x83\xab"));
}

// The last lambda names each case after its name field, for example
// Dialogs/CancelButtonLanguage.ReadsCancelInEnglishAndTheJapaneseWordInJapanese/Rename.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, CancelButtonLanguage,
    testing::Values(CancelCase{"Rename", cancelTextOf<ProgramNameEditComponent>(juce::String("Bass"))},
                    CancelCase{"ProgramTuning", cancelTextOf<ProgramTuningEditComponent>()},
                    CancelCase{"TuningTemplate", cancelTextOf<TuningTemplateComponent>()},
                    CancelCase{"PresetInformation", cancelTextOf<PresetInformationEditComponent>()}),
    [](const testing::TestParamInfo<CancelCase>& testCase) { return std::string(testCase.param.name); });
} // namespace
