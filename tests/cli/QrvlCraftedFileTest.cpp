#include "CliFixtures.h"
#include "QrvlProcess.h"
#include "support/CraftedLibrary.h"
#include "support/ScopedTemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

// A library whose first program information nests 180,000 elements deep behind as many "/>"
// (900 KB of XML): every command that reads it fails with a read error instead of a crash.
namespace
{
using clitest::runQrvl;

struct CraftedFileCase
{
    const char* name;
    std::vector<const char*> arguments;
};

void PrintTo(const CraftedFileCase& c, std::ostream* os)
{
    *os << c.name;
}

class QrvlCraftedFile : public testing::TestWithParam<CraftedFileCase>
{
protected:
    void SetUp() override
    {
        clitest::writeFixtures(dir());
        const auto crafted = testsupport::libraryFileWithFirstProgramInformation(
            clitest::fixtureLibrary(), testsupport::nestingHiddenBehindSlashes(180000));
        ASSERT_TRUE(
            dir().getChildFile("crafted.qrvllib").replaceWithData(crafted.getData(), crafted.getSize()));
    }

    const juce::File& dir() const { return folder.getFolder(); }

    testsupport::ScopedTemporaryFolder folder;
};

TEST_P(QrvlCraftedFile, FailsWithAReadErrorQuickly)
{
    juce::StringArray arguments;
    for (const auto* argument : GetParam().arguments)
        arguments.add(argument);

    const auto start = juce::Time::getMillisecondCounterHiRes();
    const auto run = runQrvl(arguments, dir());
    const auto elapsedMs = juce::Time::getMillisecondCounterHiRes() - start;

    EXPECT_EQ(run.exitStatus, 1) << run.err;
    const std::string readError = "error 25: Failed to read program information from the file.\n";
    // A debug build names the framework's version first.
    EXPECT_GE(run.err.size(), readError.size());
    EXPECT_EQ(run.err.substr(run.err.size() - std::min(run.err.size(), readError.size())), readError)
        << run.err;
    EXPECT_EQ(run.out, "");
    // A second at most on an idle machine; the bound leaves room for a busy one.
    EXPECT_LT(elapsedMs, 5000.0);
    RecordProperty("elapsedMs", static_cast<int>(elapsedMs));
}

INSTANTIATE_TEST_SUITE_P(Commands, QrvlCraftedFile,
                         testing::Values(CraftedFileCase{"Info", {"info", "crafted.qrvllib"}},
                                         CraftedFileCase{"InfoJson", {"info", "crafted.qrvllib", "--json"}},
                                         CraftedFileCase{"Convert",
                                                         {"convert", "crafted.qrvllib", "out.syx"}},
                                         CraftedFileCase{"Diff", {"diff", "crafted.qrvllib", "lib.qrvllib"}}),
                         [](const testing::TestParamInfo<CraftedFileCase>& testCase)
                         { return std::string(testCase.param.name); });
} // namespace
