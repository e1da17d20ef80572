/*
 * Scans every header and source file under each lower-layer folder of the source tree. It fails,
 * listing file and line, for any quoted include that starts with a prefix forbidden to that
 * folder. The source root is found two levels above the test data folder.
 */
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

// The lower layers hand out keys and codes and never reach up: nothing in the data, file and
// MIDI folders includes the application frame or the user interface.
namespace
{
struct LayerCase
{
    const char* folder;
    std::vector<const char*> forbiddenPrefixes;
};

void PrintTo(const LayerCase& c, std::ostream* os)
{
    *os << c.folder;
}

juce::File sourceRoot()
{
    return juce::File(QRVL_TEST_DATA_DIR).getParentDirectory().getParentDirectory().getChildFile("src");
}

class Layering : public testing::TestWithParam<LayerCase>
{
};

TEST_P(Layering, NoFileOfTheLayerIncludesALayerAboveIt)
{
    const auto folder = sourceRoot().getChildFile(GetParam().folder);
    ASSERT_TRUE(folder.isDirectory()) << folder.getFullPathName();

    juce::StringArray offenders;
    int filesRead = 0;
    // Searches recursively; the pattern takes both extensions, separated by a semicolon.
    for (const auto& entry : juce::RangedDirectoryIterator(folder, true, "*.h;*.cpp"))
    {
        ++filesRead;
        juce::StringArray lines;
        lines.addLines(entry.getFile().loadFileAsString());
        for (const auto& line : lines)
            for (const auto* prefix : GetParam().forbiddenPrefixes)
                if (line.trimStart().startsWith(juce::String("#include \"") + prefix))
                    offenders.add(entry.getFile().getRelativePathFrom(sourceRoot()) + ": " + line.trim());
    }

    // At least one file must be read, so a wrong path or an empty folder cannot pass by finding
    // nothing.
    EXPECT_GT(filesRead, 0);
    EXPECT_TRUE(offenders.isEmpty()) << offenders.joinIntoString("\n");
}

// data may include none of the other folders, and collection may include data and file but not
// midi. file and midi may not reach app or ui.
INSTANTIATE_TEST_SUITE_P(
    Folders, Layering,
    testing::Values(LayerCase{"data", {"app/", "ui/", "midi/", "file/"}}, LayerCase{"file", {"app/", "ui/"}},
                    LayerCase{"midi", {"app/", "ui/"}}, LayerCase{"collection", {"app/", "ui/", "midi/"}}),
    [](const testing::TestParamInfo<LayerCase>& testCase) { return std::string(testCase.param.folder); });
} // namespace
