#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <cstdlib>

// Code under test that finds the settings folder through the home folder (the preferences,
// the preset folder) must never reach the real one: the whole run gets a temporary home.
namespace
{
class TemporaryHomeEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        home = juce::File::getSpecialLocation(juce::File::tempDirectory)
                   .getNonexistentChildFile("qrvl-ui-home", "", false);
        home.createDirectory();
        setenv("HOME", home.getFullPathName().toRawUTF8(), 1);
    }

    void TearDown() override { home.deleteRecursively(); }

private:
    juce::File home;
};

[[maybe_unused]] testing::Environment* const temporaryHome =
    testing::AddGlobalTestEnvironment(new TemporaryHomeEnvironment);
} // namespace
