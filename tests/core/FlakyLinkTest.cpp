/*
 * Tests FlakyLink by itself and behind a virtual device. parse reads a name of the form flaky,
 * flaky:seed or flaky:seed:rate into a seed and a rate, drawFault draws faults that follow from
 * the seed, and judgeReply decides whether a reply the link has passed counts as the answer to its
 * request. The naming table also checks that isVirtualFaultName agrees with parse.
 */
#include "midi/p40716/FlakyLink.h"
#include "midi/p40716/MidiMessageAnalyzer.h"
#include "midi/p40716/SysExGenerator.h"
#include "midi/p40716/VirtualDeviceFaults.h"
#include "midi/p40716/process/ExpectedReply.h"
#include "support/ExchangeRig.h"
#include "support/LibraryRecords.h"
#include "support/ManualScheduler.h"
#include "support/VirtualDeviceRig.h"

#include <gtest/gtest.h>

// The flaky virtual link: how it is named, that a seed repeats its faults, and that whatever
// it does to a reply, the program can see it.
namespace
{
using namespace p40716_midi;

// One name, whether it parses, and the seed and rate expected; a bare "flaky" gives seed 1 and
// rate 0.01.
struct ParseCase
{
    const char* text;
    bool valid;
    juce::uint32 seed;
    double rate;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.text;
}

class FlakyLinkName : public testing::TestWithParam<ParseCase>
{
};

TEST_P(FlakyLinkName, GivesTheSeedAndRate)
{
    const auto& c = GetParam();
    // Both start at values that no valid row expects, so a parse that writes nothing cannot pass.
    juce::uint32 seed = 0;
    double rate = -1;
    EXPECT_EQ(FlakyLink::parse(c.text, seed, rate), c.valid);
    EXPECT_EQ(isVirtualFaultName(c.text), c.valid);
    if (c.valid)
    {
        EXPECT_EQ(seed, c.seed);
        EXPECT_DOUBLE_EQ(rate, c.rate);
    }
}

// Rejected: an empty or non-numeric seed, a rate above 1, an extra field, a rate with two points,
// a misspelt prefix and a negative seed. A rate of exactly 1 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Names, FlakyLinkName,
    testing::Values(ParseCase{"flaky", true, 1, 0.01}, ParseCase{"flaky:42", true, 42, 0.01},
                    ParseCase{"flaky:42:0.2", true, 42, 0.2}, ParseCase{"flaky:7:1", true, 7, 1.0},
                    ParseCase{"flaky:", false, 0, 0}, ParseCase{"flaky:x", false, 0, 0},
                    ParseCase{"flaky:1:2", false, 0, 0}, ParseCase{"flaky:1:0.1:3", false, 0, 0},
                    ParseCase{"flaky:1:0.1.1", false, 0, 0}, ParseCase{"flakey", false, 0, 0},
                    ParseCase{"flaky:-1", false, 0, 0}));

// 200 draws at rate 0.5, each recorded as the fault's kind or as -1 when no fault was drawn.
std::vector<int> drawn(juce::uint32 seed)
{
    FlakyLink link(seed, 0.5);
    std::vector<int> faults;
    for (int i = 0; i < 200; ++i)
    {
        auto fault = FlakyLink::Fault::lostReply;
        // drawFault returns whether it drew a fault and writes the fault's kind through its
        // reference argument.
        faults.push_back(link.drawFault(0, fault) ? static_cast<int>(fault) : -1);
    }
    return faults;
}

TEST(FlakyLink, ASeedRepeatsItsFaultsAndAnotherSeedDoesNot)
{
    EXPECT_EQ(drawn(3), drawn(3));
    EXPECT_NE(drawn(3), drawn(4));
}

TEST(FlakyLink, MeetsAboutTheRateOfMessages)
{
    FlakyLink link(11, 0.01);
    for (int i = 0; i < 100000; ++i)
    {
        auto fault = FlakyLink::Fault::lostReply;
        link.drawFault(0, fault);
    }
    // At 0.01 over 100000 draws, about 1000 faults are expected; the range 800 to 1200 allows for
    // the spread of the draws.
    EXPECT_GT(link.getTotal(), 800);
    EXPECT_LT(link.getTotal(), 1200);
}

// Every reply a link that damages every message lets through: a reply that passes as the
// answer to its request holds exactly the device's data.
TEST(FlakyLink, NoDamageItDoesPassesAsAnAnswer)
{
    testsupport::ManualScheduler scheduler;
    testsupport::VirtualDeviceRig rig{scheduler};
    rig.device->setBytePeriodMicros(VirtualQuarvelDevice::kMidiBytePeriodMicros);
    for (int n = 0; n < 100; ++n)
        rig.device->setProgram(n, testsupport::distinctProgram(n));
    // A rate of 1.0 makes the link fault every message.
    rig.device->setFlakyLink(std::make_unique<FlakyLink>(5, 1.0));
    const SysExGenerator generator(0, 0x0144);
    const MidiMessageAnalyzer analyzer(0x0144);

    int answers = 0;
    for (int i = 0; i < 400; ++i)
    {
        const int number = i % 100;
        rig.listener.clear();
        rig.send(generator.createProgramDumpRequest(number));
        scheduler.advanceBy(20000000); // past a late reply and a time away
        for (const auto& bytes : rig.listener.getSysExMessages())
        {
            const auto information = analyzer.analyze(bytes.data(), static_cast<int>(bytes.size()));
            // Skips every reply that is not judged an answer to this request; only the replies
            // that pass are checked against the device's data.
            if (judgeReply({ProgramDump, number}, information, bytes.data(),
                           static_cast<int>(bytes.size())) != ReplyVerdict::answer)
                continue;
            ++answers;
            EXPECT_EQ(information.payload, testsupport::imageOf(testsupport::distinctProgram(number)))
                << "request " << i;
        }
    }
    const auto* link = rig.device->getFlakyLink();
    // Each kind of fault must have been injected at least once over the 400 requests.
    for (int f = 0; f < FlakyLink::kNumFaults; ++f)
        EXPECT_GT(link->getCount(static_cast<FlakyLink::Fault>(f)), 0)
            << FlakyLink::nameOf(static_cast<FlakyLink::Fault>(f));
    EXPECT_GT(answers, 0) << "splits, doubles and late copies still answer";
}
} // namespace
