#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <cstdlib>
#include <unistd.h>

// Code under test that finds the settings folder through the home folder (the preferences,
// the preset folder) must never reach the real one: the whole run gets a temporary home.
namespace
{
class TemporaryHomeEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        // Named after the process: test programs that start at the same moment (on displays of
        // their own) would otherwise both find the same free name and share one home.
        home = juce::File::getSpecialLocation(juce::File::tempDirectory)
                   .getNonexistentChildFile("qrvl-ui-home-" + juce::String(getpid()), "", false);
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
