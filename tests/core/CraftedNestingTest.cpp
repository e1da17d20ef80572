#include "file/FileErrorCodes.h"
#include "file/p40716/LibraryFileReader.h"
#include "support/CraftedLibrary.h"
#include "support/LibraryRecords.h"

#include <gtest/gtest.h>

// A program information whose elements nest 180,000 deep behind as many "/>" in its comment, the
// way a crafted file or another program's clipboard text could hold it. Every way in refuses it
// instead of letting the recursive parser run out of stack.
namespace
{
constexpr int craftedDepth = 180000;

struct Route
{
    const char* name;
    // True when the record was read (it must not be).
    bool (*reads)(const std::string& information);
};

void PrintTo(const Route& route, std::ostream* os)
{
    *os << route.name;
}

bool readsAsLibraryFile(const std::string& information)
{
    p40716_data::LibraryData library;
    return p40716_file::LibraryFileReader(library).readBytes(
               testsupport::libraryFileWithFirstProgramInformation(testsupport::distinctLibrary(1),
                                                                   information)) == file::ReadErrorNoError;
}

// A program as the clipboard carries it, with its information section replaced.
bool readsAsClipboardProgram(const std::string& information)
{
    const auto crafted =
        testsupport::programContainerWithInformation(testsupport::distinctProgram(3), information);
    EXPECT_FALSE(crafted.getBlock().isEmpty());
    p40716_data::ProgramData program;
    return program.deserialize(crafted);
}

class CraftedNesting : public testing::TestWithParam<Route>
{
};

TEST_P(CraftedNesting, IsRefusedWithoutRunningOutOfStack)
{
    EXPECT_FALSE(GetParam().reads(testsupport::nestingHiddenBehindSlashes(craftedDepth)));
}

TEST_P(CraftedNesting, TheSameRouteReadsTheUncraftedRecord)
{
    const auto information = testsupport::distinctProgram(3).getInformation().createXml()->toString();
    EXPECT_TRUE(GetParam().reads(information.toStdString()));
}

INSTANTIATE_TEST_SUITE_P(Routes, CraftedNesting,
                         testing::Values(Route{"LibraryFile", readsAsLibraryFile},
                                         Route{"ClipboardProgram", readsAsClipboardProgram}),
                         [](const testing::TestParamInfo<Route>& testCase)
                         { return std::string(testCase.param.name); });
} // namespace
