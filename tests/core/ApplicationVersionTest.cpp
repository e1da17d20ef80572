#include "app/ApplicationInfo.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

// The version is written in the file VERSION only; the build hands it to the program.
TEST(ApplicationVersion, IsTheOneOfTheVersionFile)
{
    const auto versionFile =
        juce::File(QRVL_TEST_DATA_DIR).getParentDirectory().getParentDirectory().getChildFile("VERSION");
    ASSERT_TRUE(versionFile.existsAsFile());
    EXPECT_EQ(juce::String(application::applicationVersion), versionFile.loadFileAsString().trim());
}
